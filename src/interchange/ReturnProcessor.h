#pragma once

#include "interchange/FileJob.h"
#include "interchange/ProcessedReturns.h"
#include "interchange/ReturnSummary.h"

#include <QList>
#include <QSqlDatabase>
#include <optional>

namespace zel {

// Processes one return of debits or registrations: checks its header against
// the company in use, refuses bytes applied before and asks about a sequence
// number the bank already sent, keeps a copy, applies every record in one
// transaction with the record of the return and, once committed, shows its
// summary and moves the file to the processed files under a name no earlier
// return keeps there.
class ReturnProcessor final : public FileJob {
public:
    // The end of the question about a sequence number not after the last.
    static inline const QString kRepeatQuestion = QStringLiteral("Deseja processá-lo assim mesmo?");

    explicit ReturnProcessor(AppContext &context);

    // What the return applied did; nothing when it was not applied.
    const std::optional<ReturnSummary> &summary() const { return m_summary; }
    // True when the header `firstLine` names the company of `agreement`: its
    // positions 3 to 6 are the first four of the agreement's digits, filled
    // with blanks as the remittance header wrote them.
    static bool namesAgreement(QByteArrayView firstLine, const QString &agreement);
    // The codes of the companies whose agreement the header `firstLine`
    // names, in code order. Throws SqlError.
    static QList<int16_t> companiesNamedBy(const QSqlDatabase &db, QByteArrayView firstLine);

private:
    bool accepts(const QString &name, QByteArrayView firstLine) override;
    std::optional<ActionOutcome> ends(FileSnapshot &file, const QString &folder, const QString &name) override;
    void prepare(FileSnapshot &file, const QString &folder, const QString &name) override;
    void apply(FileSnapshot &file, const QString &name, qint64 lines, const Progress &progress) override;
    void committed() override;
    void report(const QString &name, const QString &kept) override;
    QString keptName(const QString &folder, const QString &name) const override;
    ActionOutcome done() const override;

    QString freeName(const QString &folder, const QString &name) const;
    ActionOutcome alreadyProcessed(FileSnapshot &file, const QString &folder, const QString &name,
                                   const ProcessedReturns::Earlier &earlier);
    bool repeatAccepted(const QString &name);

    qint64 m_sequenceNumber = 0;
    std::optional<ProcessedReturns::Earlier> m_last;
    QString m_keptName;
    // The summary of the records applied, until they are committed.
    ReturnSummary m_applying;
    std::optional<ReturnSummary> m_summary;
};

} // namespace zel
