/*
 * Serves one open file as a fixed run of bytes: the constructor records size, modification time
 * and identity, and each read goes through that one handle, bounded by the recorded size. The same
 * three values later tell whether the name on disk still leads to unaltered content, while
 * rewound() sends another pass back to the start.
 */
#include "interchange/FileSnapshot.h"

#include "base/FileAccessError.h"
#include "base/Files.h"

#include <QFileInfo>

namespace zel {

namespace {

QFileInfo onDisk(const QString &path)
{
    QFileInfo info(path);
    info.setCaching(false);
    return info;
}

} // namespace

FileSnapshot::FileSnapshot(const QString &path)
    : m_path(path)
    , m_file(path)
{
    // The size and time are taken before the first byte is read: a later
    // write shows as a change, never as part of the snapshot.
    const QFileInfo info = onDisk(path);
    m_size = info.size();
    m_modified = info.lastModified();
    QString error;
    const int fd = files::openPlainForReading(path, &error);
    if (fd < 0) {
        // For a link or another thing that is not a plain file, the text from openPlainForReading
        // stands alone; other failures go through readFailure, which puts the path in front.
        if (info.isSymLink() || (info.exists() && !files::isPlainFile(path)))
            throw FileAccessError(error);
        setErrorString(error);
        throw readFailure();
    }
    m_identity = files::identityOf(fd).value_or(files::FileIdentity{});
    m_file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool FileSnapshot::seek(qint64 position)
{
    if (!QIODevice::seek(position) || !m_file.seek(position)) {
        setErrorString(m_file.errorString());
        return false;
    }
    return true;
}

void FileSnapshot::close()
{
    m_file.close();
    QIODevice::close();
}

FileSnapshot &FileSnapshot::rewound()
{
    if (!seek(0))
        throw readFailure();
    return *this;
}

bool FileSnapshot::changed() const
{
    const QFileInfo info = onDisk(m_path);
    return !info.exists() || info.size() != m_size || info.lastModified() != m_modified || !isAt(m_path);
}

bool FileSnapshot::isAt(const QString &path) const
{
    return files::identityAt(path) == m_identity;
}

std::error_code FileSnapshot::sync() const
{
    return files::syncFile(m_file.handle(), m_path);
}

FileAccessError FileSnapshot::readFailure() const
{
    return FileAccessError(QStringLiteral("Não foi possível ler o arquivo ") + m_path + QStringLiteral(".\r")
                           + errorString());
}

qint64 FileSnapshot::readData(char *data, qint64 maxSize)
{
    // A file of 100 bytes at position 90 gives at most 10, even when it has grown since. The hash
    // takes just the bytes handed out, so seeking back while it is set adds them again.
    const qint64 left = m_size - m_file.pos();
    if (left <= 0)
        return 0;
    const qint64 got = m_file.read(data, std::min(maxSize, left));
    if (got < 0)
        setErrorString(m_file.errorString());
    else if (m_hash)
        m_hash->addData(QByteArrayView(data, got));
    return got;
}

} // namespace zel
