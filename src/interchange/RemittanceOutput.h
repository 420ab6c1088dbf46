#pragma once

#include "base/FileAccessError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zel {

// The two copies of one remittance: the local file in the company folder and
// the copy that the transfer program picks up. The lot is written once, while
// it is checked, into the local file under its staging name beside its final
// name (a dot-name ending in ".tmp", which the transfer program ignores);
// finish() makes it whole and synced there. Nothing goes to the pickup folder
// before the user confirms: publish() then copies the staged local file to
// the pickup copy's staging name, synced, renames the pickup copy into place,
// which is the moment the new remittance exists, and the local file right
// after it.
//
// So a run killed at any moment leaves, under the final names, both copies
// old, or (between the two renames) the new pickup copy and its local file
// still staged. recover(), run before the next generation of the lot, puts a
// staged local file in place only when it has no staged pickup copy and the
// pickup copy under its final name holds exactly its bytes; any other staged
// copy is of a run that had not published and is discarded, as are the
// temporary files of a save cut short.
class RemittanceOutput {
public:
    RemittanceOutput(QString localPath, QString pickupPath);
    ~RemittanceOutput();
    RemittanceOutput(const RemittanceOutput &) = delete;
    RemittanceOutput &operator=(const RemittanceOutput &) = delete;

    // Finishes or undoes what an earlier run left for these two files.
    std::optional<FileAccessError> recover();
    // Starts (or starts again) the staged local file.
    std::optional<FileAccessError> open();
    // Buffered; a failure shows at finish().
    void write(QByteArrayView bytes);
    // Writes out and syncs the local file under its staging name.
    std::optional<FileAccessError> finish();
    // The local file stands whole under its staging name, as finish() left it.
    bool staged() const;
    // Copies the staged local file to the pickup copy's staging name, then
    // renames the pickup copy into place, replacing an earlier one, then the
    // local file. Tried again, it goes on from the step that failed.
    std::optional<FileAccessError> publish();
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
    std::optional<FileAccessError> stagePickupCopy() const;
    void stepDone() const;

    QString m_localPath;
    QString m_pickupPath;
    QString m_stagedLocal;
    QString m_stagedPickup;
    std::unique_ptr<QSaveFile> m_local;
    QByteArray m_buffer;
    std::optional<FileAccessError> m_writeFailure;
    bool m_pickupStaged = false;
    bool m_pickupPublished = false;
    bool m_published = false;
    std::function<void()> m_stepObserver;
};

} // namespace zel
