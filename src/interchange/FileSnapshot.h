#pragma once

#include "base/Files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace zel {

class FileAccessError;

// A file read as the bytes it held when it was opened: it is opened once, and
// every pass reads that one handle from the start up to the size the file had
// then, so a header check, a text scan, the records applied and the copies
// made all see the same bytes even while another program writes to the file.
// Reads with no buffer of their own: the readers keep theirs.
class FileSnapshot final : public QIODevice {
public:
    // Throws FileAccessError when the file cannot be opened, or is not a
    // plain file (a link is not followed).
    explicit FileSnapshot(const QString &path);

    const QString &path() const { return m_path; }
    qint64 size() const override { return m_size; }
    bool isSequential() const override { return false; }
    bool seek(qint64 position) override;
    // Lets the file go, so that it can be removed.
    void close() override;

    // Back at the first byte, for the next pass; throws FileAccessError when
    // the file cannot be read from there.
    FileSnapshot &rewound();
    // True when the file on disk is no longer these bytes: it grew, was cut,
    // written again, removed or replaced by another file of its name.
    bool changed() const;
    // True when the name `path` is this very file (not a copy, not a link).
    bool isAt(const QString &path) const;
    // Syncs the file's bytes to disk.
    std::error_code sync() const;
    // The failure to read this file, with the reason the system gave.
    FileAccessError readFailure() const;
    // Every byte read from now on is added to `hash`, until it is given null.
    void feed(QCryptographicHash *hash) { m_hash = hash; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QString m_path;
    QFile m_file;
    qint64 m_size = 0;
    QDateTime m_modified;
    files::FileIdentity m_identity;
    QCryptographicHash *m_hash = nullptr;
};

} // namespace zel
