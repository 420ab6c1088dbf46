#include "app/Compaction.h"

#include "base/FileAccessError.h"
#include "base/Files.h"
#include "database/Database.h"
#include "database/DatabaseCheck.h"
#include "database/ScopedConnection.h"
#include "database/SqlError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zel {

namespace {

const QString kConnection = QStringLiteral("zel-compaction");

// Engine failures that are about reaching the file rather than its content.
bool isAccessFailure(const SqlError &error)
{
    static const QStringList access = {QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("14")};
    return access.contains(error.number());
}

void rethrowClassified(const SqlError &error)
{
    if (isAccessFailure(error))
        throw FileAccessError(error.text());
    throw error;
}

void removeIfPresent(const QString &path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw FileAccessError(QStringLiteral("não foi possível apagar ") + path);
}

std::filesystem::path toPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

bool syncFile(const QString &path)
{
#ifdef Q_OS_WIN
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && _commit(file.handle()) == 0;
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#endif
}

} // namespace

Compaction::Compaction(QString programFolder)
    : m_programFolder(std::move(programFolder))
{
}

QString Compaction::inFolder(const QString &name) const
{
    return files::resolve(QDir(m_programFolder).filePath(name));
}

void Compaction::step(Step current) const
{
    if (m_hook)
        m_hook(current);
}

void Compaction::Compacta_Banco()
{
    step(Step::ClearLeftovers);
    const QString database = clearLeftovers();
    step(Step::Check);
    check(database);
    try {
        step(Step::CopySpare);
        copySpare(database);
        step(Step::Compact);
        compact();
        step(Step::Flush);
        flush();
        step(Step::Replace);
        replace(database);
    } catch (...) {
        discardCopies();
        throw;
    }
    step(Step::RemoveSpare);
    removeSpare();
}

// Removes what an earlier run left behind, and returns the database file.
// A spare copy is the only copy when the database file is missing: it is
// put back instead of being removed.
QString Compaction::clearLeftovers() const
{
    removeIfPresent(QDir(m_programFolder).filePath(kTemporaryName));
    const QString database = inFolder(kDatabaseName);
    const QString spare = inFolder(kSpareName);
    if (!QFileInfo(database).isFile() && QFileInfo(spare).isFile()) {
        const QString restored = QDir(m_programFolder).filePath(QStringLiteral("ZEL.mdb"));
        if (!QFile::rename(spare, restored))
            throw FileAccessError(QStringLiteral("não foi possível restaurar ") + spare);
        return restored;
    }
    removeIfPresent(spare);
    return database;
}

// The database must be consistent and no other process may be writing it:
// a journal left beside it would be replayed onto the compacted file.
void Compaction::check(const QString &database) const
{
    const QList<SqlError> problems = DatabaseCheck::problems(database, DatabaseCheck::Depth::Full);
    if (!problems.isEmpty())
        rethrowClassified(problems.first());
    if (QFileInfo::exists(database + QStringLiteral("-journal")))
        throw FileAccessError(QStringLiteral("o banco de dados está em uso: ") + database);
}

// The spare and the compacted copy each take up to the database's size.
void Compaction::copySpare(const QString &database) const
{
    const qint64 needed = 2 * QFileInfo(database).size();
    if (!hasRoomFor(needed))
        throw noRoom(needed);
    QString error;
    if (!files::copyReplacing(database, QDir(m_programFolder).filePath(kSpareName), &error)) {
        if (!hasRoomFor(needed))
            throw noRoom(needed);
        throw FileAccessError(error);
    }
}

// Where the system cannot tell the free space (a folder outside every known
// mount, as in a chroot), the copy itself is the test.
bool Compaction::hasRoomFor(qint64 bytes) const
{
    const QStorageInfo volume(m_programFolder);
    return !volume.isValid() || volume.bytesAvailable() < 0 || volume.bytesAvailable() >= bytes;
}

FileAccessError Compaction::noRoom(qint64 needed) const
{
    const qint64 megabytes = (needed + (1 << 20) - 1) >> 20;
    return FileAccessError(QStringLiteral("Não há espaço livre em disco para compactar o arquivo!\r"
                                          "São necessários ")
                               + QString::number(megabytes) + QStringLiteral(" MB livres na pasta ")
                               + QDir::fromNativeSeparators(m_programFolder)
                               + QStringLiteral(".\rLibere espaço e tente novamente."),
                           true);
}

void Compaction::compact() const
{
    try {
        const ScopedConnection spare(inFolder(kSpareName), kConnection);
        Database::exec(spare.db(), QStringLiteral("VACUUM INTO ?"), {QDir(m_programFolder).filePath(kTemporaryName)});
    } catch (const SqlError &error) {
        rethrowClassified(error);
    }
}

void Compaction::flush() const
{
    const QString temporary = QDir(m_programFolder).filePath(kTemporaryName);
    if (!syncFile(temporary))
        throw FileAccessError(QStringLiteral("não foi possível gravar ") + temporary);
}

// One atomic rename: the folder holds either the former database or the
// compacted one under the database's name, never neither.
void Compaction::replace(const QString &database) const
{
    std::error_code error;
    std::filesystem::rename(toPath(QDir(m_programFolder).filePath(kTemporaryName)), toPath(database), error);
    if (error)
        throw FileAccessError(QString::fromLocal8Bit(error.message()));
#ifndef Q_OS_WIN
    syncFile(m_programFolder);
#endif
}

// The database was not replaced: both copies are of no use, and on a full disk
// they hold the room the user needs back.
void Compaction::discardCopies() const
{
    QFile::remove(QDir(m_programFolder).filePath(kTemporaryName));
    QFile::remove(inFolder(kSpareName));
}

void Compaction::removeSpare() const
{
    removeIfPresent(inFolder(kSpareName));
}

} // namespace zel
