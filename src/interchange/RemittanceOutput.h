#pragma once

#include "interchange/StepFailure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zel {

// The two copies of one remittance: the local file in the company folder and
// the copy that the transfer program picks up. Both are written under staging
// names beside their final names (a dot-name ending in ".tmp", which the
// transfer program ignores); finish() makes them whole and synced there, the
// pickup copy first. publish() then renames the pickup copy into place, which
// is the moment the new remittance exists, and the local file right after it.
//
// So a run killed at any moment leaves, under the final names, both copies
// old, or (between the two renames) the new pickup copy and its local file
// still staged; recover(), run before the next generation of the lot, puts
// that staged file in place, or discards the staged copies of a run that had
// not published, and removes the temporary files of a save cut short.
class RemittanceOutput {
public:
    RemittanceOutput(QString localPath, QString pickupPath);
    ~RemittanceOutput();
    RemittanceOutput(const RemittanceOutput &) = delete;
    RemittanceOutput &operator=(const RemittanceOutput &) = delete;

    // Finishes or undoes what an earlier run left for these two files.
    std::optional<StepFailure> recover();
    // Starts (or starts again) both copies.
    std::optional<StepFailure> open();
    // Buffered; a failure shows at finish().
    void write(QByteArrayView bytes);
    // Writes out and syncs both copies under their staging names.
    std::optional<StepFailure> finish();
    // Both copies stand whole under their staging names, as finish() left them.
    bool staged() const;
    // Renames the pickup copy into place, replacing an earlier one, then the
    // local file. Tried again, it goes on from the rename that failed.
    std::optional<StepFailure> publish();
    // Discards what was written, unless the pickup copy is published: then
    // the staged local file stays for recover().
    void abandon();

    // The staging name of a file, which the transfer program ignores.
    static QString stagingName(const QString &fileName);

    // Called after each step that changes a folder; a test stops there, as
    // a kill would.
    void setStepObserver(std::function<void()> observer) { m_stepObserver = std::move(observer); }

private:
    bool writeOut();
    void stepDone() const;

    QString m_localPath;
    QString m_pickupPath;
    QString m_stagedLocal;
    QString m_stagedPickup;
    std::unique_ptr<QSaveFile> m_local;
    std::unique_ptr<QSaveFile> m_pickup;
    QByteArray m_buffer;
    std::optional<StepFailure> m_writeFailure;
    bool m_pickupPublished = false;
    bool m_published = false;
    std::function<void()> m_stepObserver;
};

} // namespace zel
