#pragma once

#include "interchange/StepFailure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <memory>
#include <optional>

namespace zel {

// The two copies of one remittance: the local file in the company folder and
// the copy that the transfer program picks up. Both are written side by side
// under temporary names; finish() puts the local file in place (keeping the
// old one aside), publish() then renames the pickup copy in, so that the
// transfer program never sees a partial file. Until publish() succeeds,
// abandon() (or destruction) leaves both folders as they were.
class RemittanceOutput {
public:
    RemittanceOutput(QString localPath, QString pickupPath);
    ~RemittanceOutput();
    RemittanceOutput(const RemittanceOutput &) = delete;
    RemittanceOutput &operator=(const RemittanceOutput &) = delete;

    // Starts (or starts again) both copies.
    std::optional<StepFailure> open();
    // Buffered; a failure shows at finish().
    void write(QByteArrayView bytes);
    // Writes out and syncs both copies and puts the local file in place.
    std::optional<StepFailure> finish();
    // Renames the pickup copy into place, replacing an earlier one.
    std::optional<StepFailure> publish();
    // Discards what was written and puts the earlier local file back.
    void abandon();

    // The temporary name of the pickup copy, which the transfer program ignores.
    static QString stagingName(const QString &fileName);

private:
    bool writeOut();
    std::optional<StepFailure> setPreviousAside();

    QString m_localPath;
    QString m_pickupPath;
    QString m_stagedPickup;
    QString m_previousLocal;
    std::unique_ptr<QSaveFile> m_local;
    std::unique_ptr<QSaveFile> m_pickup;
    QByteArray m_buffer;
    std::optional<StepFailure> m_writeFailure;
    bool m_hadPrevious = false;
    bool m_localInPlace = false;
    bool m_published = false;
};

} // namespace zel
