#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace zel {

class ReturnSummary;

// The returns applied, as ZEL_Retornos keeps them: each with its company,
// its file's name as it came and as kept in Ret_Proc, the bank's sequence
// number of its header, the SHA-256 of its bytes, when it was applied and
// what its summary counted. Throws SqlError.
class ProcessedReturns {
public:
    // A return applied earlier.
    struct Earlier {
        QString name;
        QString keptName;
        qint64 sequenceNumber = 0;
        QDateTime when; // invalid for a return recorded from the answers before this record was kept
    };
    // A return about to be applied.
    struct Applied {
        int company = 0;
        QString name;
        QString keptName;
        qint64 sequenceNumber = 0;
        QByteArray sha256;
        QDateTime when;
    };

    explicit ProcessedReturns(QSqlDatabase db);

    // The return applied earlier with these very bytes.
    std::optional<Earlier> withDigest(const QByteArray &sha256) const;
    // The company's return of the highest sequence number.
    std::optional<Earlier> lastOf(int company) const;
    // True when a return is kept in Ret_Proc as `keptName`, in any letter case.
    bool keeps(const QString &keptName) const;
    // Records `applied`; its id.
    qint64 add(const Applied &applied) const;
    // Records the summary's counts of the return `id`.
    void count(qint64 id, const ReturnSummary &summary) const;

    // "05/03/2024 às 10:00:00".
    static QString shown(const QDateTime &when);

private:
    std::optional<Earlier> earlier(const QString &sql, const QVariant &value) const;

    QSqlDatabase m_db;
};

} // namespace zel
