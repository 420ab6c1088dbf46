/*
 * Finds, copies, moves, writes and removes files, matching names in any letter case where a path
 * is resolved. Saves share one path: openForSaving prepares the device, writeAll fills it, and
 * commitSynced syncs the bytes, gives the file its name and syncs the folder, in that order, so
 * that a name on disk does not stand for missing contents. Each sync ends in syncResult, which
 * first asks the one fault function of the process. Reasons for failure go to optional output
 * parameters, which may be null.
 */
#include "base/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel::files {

namespace {

// Built on first use and returned by reference, so that setSyncFault can replace it; an empty
// function means no fault.
std::function<int(const QString &)> &syncFault()
{
    static std::function<int(const QString &)> fault;
    return fault;
}

// The error of a sync that failed, none when it succeeded or when the file
// system cannot sync at all.
std::error_code syncResult(int fd, const QString &path)
{
    if (syncFault()) {
        if (const int injected = syncFault()(path))
            return {injected, std::generic_category()};
    }
    if (::fsync(fd) == 0)
        return {};
    // Kept at once, as a later call may change errno.
    const int error = errno;
    if (error == EINVAL || error == ENOTSUP || error == ENOSYS)
        return {};
    return {error, std::generic_category()};
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(u'/') || path.endsWith(u'\\');
}

// Hidden files count, subfolders do not. It stops at the first entry, so a large folder costs no
// more.
bool folderHoldsPlainFile(const QString &folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    return it.hasNext();
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(resolve(path));
}

bool fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (endsWithSeparator(path)) {
        const QString folder = resolve(path);
        return QFileInfo(folder).isDir() && folderHoldsPlainFile(folder);
    }
    const QFileInfo info(resolve(path));
    return info.exists() && info.isFile();
}

QString findInFolder(const QString &folder, const QString &name)
{
    const QString exact = QDir(folder).filePath(name);
    // The exact spelling wins when a folder holds both "A.txt" and "a.txt". Without it, the first
    // match in the order of the listing is taken.
    if (QFileInfo::exists(exact))
        return exact;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return it.filePath();
    }
    return {};
}

QString resolve(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    // The separator is taken off for the search and put back after it, as fileExists gives it a
    // meaning. A lone separator is returned as it is, which ends the recursion.
    if (endsWithSeparator(path))
        return path.size() > 1 ? resolve(path.chopped(1)) + path.back() : path;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || info.path() == path)
        return path;
    // Climbs until a folder exists, then matches names on the way back down. With "/data/Remessas"
    // on disk, "/data/REMESSAS/x.txt" first becomes that folder, and then x.txt is sought inside
    // it.
    const QString folder = resolve(info.path());
    const QString found = findInFolder(folder, name);
    if (!found.isEmpty())
        return found;
    // When the folder did not change, the path keeps its own form: a new "x.txt" does not turn
    // into "./x.txt".
    return folder == info.path() ? path : QDir(folder).filePath(name);
}

bool sameFolder(const QString &a, const QString &b)
{
    const auto comparable = [](const QString &folder) {
        const QFileInfo info(resolve(folder));
        const QString canonical = info.canonicalFilePath();
        // The canonical path is empty for a folder that does not exist; the cleaned absolute path
        // is then compared instead.
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    return comparable(a) == comparable(b);
}

bool copyReplacing(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        setError(error, openFailure(source, QIODevice::ReadOnly));
        return false;
    }
    return copyReplacing(source, to, error);
}

bool copyReplacing(QIODevice &source, const QString &to, QString *error)
{
    QSaveFile target(to);
    if (!openForSaving(target)) {
        setError(error, openFailure(target, QIODevice::WriteOnly));
        return false;
    }
    constexpr qint64 chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(chunk);
        // atEnd() has just said that more is to come, so an empty read is a failure and not the
        // end.
        const bool readFailed = bytes.isEmpty();
        if (readFailed || !writeAll(target, bytes)) {
            setError(error, readFailed ? source.errorString() : target.errorString());
            target.cancelWriting();
            return false;
        }
    }
    std::error_code syncFailure;
    if (!commitSynced(target, &syncFailure)) {
        setError(error, syncFailure ? describe(syncFailure) : target.errorString());
        return false;
    }
    return true;
}

void keepModificationTime(const QString &from, const QString &to)
{
    QFile copy(to);
    // ReadWrite because the time can be set only on an open file and WriteOnly alone would empty
    // the copy.
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
}

RenameResult renameInOneStep(const QString &from, const QString &to, bool replace, std::error_code *error)
{
    const QByteArray source = encoded(from);
    const QByteArray target = encoded(to);
    // RENAME_NOREPLACE lets the system test for the target and rename in one operation; a separate
    // test would leave a gap in which another process could create the file and lose it.
    const int result = replace
        ? std::rename(source.constData(), target.constData())
        : renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    std::error_code failure;
    if (result != 0) {
        failure = lastError();
        if (error)
            *error = failure;
        return failure == std::errc::file_exists ? RenameResult::TargetExists : RenameResult::NotPossible;
    }
    failure = syncFolderOf(to);
    // The source's folder needs its own sync only when it is another one; within one folder a
    // single sync covers both names.
    if (!failure && QFileInfo(from).absolutePath() != QFileInfo(to).absolutePath())
        failure = syncFolderOf(from);
    if (!failure)
        return RenameResult::Moved;
    if (error)
        *error = failure;
    return RenameResult::NotSynced;
}

bool removeSynced(const QString &path, QString *error)
{
    // unlink acts on the name itself, so a link is removed and the file it points to stays.
    if (::unlink(encoded(path).constData()) != 0) {
        setError(error, describe(lastError()));
        return false;
    }
    // On this failure the file is already gone from its folder; false means only that the removal
    // may not be on disk.
    if (const std::error_code failure = syncFolderOf(path)) {
        setError(error, describe(failure));
        return false;
    }
    return true;
}

bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    std::error_code syncFailure;
    // The steps stop at the first failure. syncFailure is set only by a failed sync; otherwise the
    // reason is in the file's own error.
    if (!openForSaving(file) || !writeAll(file, bytes) || !commitSynced(file, &syncFailure)) {
        setError(error, syncFailure ? describe(syncFailure) : file.errorString());
        return false;
    }
    return true;
}

std::error_code syncFile(int fd, const QString &path)
{
    return syncResult(fd, path);
}

std::error_code syncFolder(const QString &folder)
{
    // O_DIRECTORY makes the open fail for anything but a folder. Reading is enough for a sync, and
    // a folder cannot be opened for writing.
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    const std::error_code failure = syncResult(fd, folder);
    ::close(fd);
    return failure;
}

std::error_code syncFolderOf(const QString &path)
{
    return syncFolder(QFileInfo(path).absolutePath());
}

bool commitSynced(QSaveFile &file, std::error_code *syncFailure)
{
    // Must come before commit(), which closes the file. With the unbuffered mode of openForSaving
    // no bytes still wait in the device, so the sync covers them all.
    if (const std::error_code failure = syncFile(file.handle(), file.fileName())) {
        file.cancelWriting();
        // After cancelWriting(), commit() puts nothing in place: it closes the device and discards
        // the temporary file.
        file.commit();
        if (syncFailure)
            *syncFailure = failure;
        return false;
    }
    if (!file.commit())
        return false;
    // The new file already has its name here, so false does not mean that the old one is still
    // there.
    if (const std::error_code failure = syncFolderOf(file.fileName())) {
        if (syncFailure)
            *syncFailure = failure;
        return false;
    }
    return true;
}

QString describe(const std::error_code &error)
{
    return QString::fromLocal8Bit(error.message());
}

void setSyncFault(std::function<int(const QString &path)> fault)
{
    syncFault() = std::move(fault);
}

std::optional<FileIdentity> identityOf(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    // An inode number is unique only within its device, so the two are kept and compared together.
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

std::optional<FileIdentity> identityAt(const QString &path)
{
    struct stat status {};
    if (::lstat(encoded(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

bool isPlainFile(const QString &path)
{
    struct stat status {};
    return ::lstat(encoded(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QString notPlainFile(const QString &path)
{
    return QStringLiteral("O arquivo ") + QDir::toNativeSeparators(path) + QStringLiteral(" não é um arquivo comum.");
}

int openPlainForReading(const QString &path, QString *error)
{
    // Not blocked by a pipe with no writer: it is refused below.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // With O_NOFOLLOW, a link as the last part of the path fails with ELOOP, which gets the
        // words for a file that is not plain.
        setError(error, errno == ELOOP ? notPlainFile(path) : describe(lastError()));
        return -1;
    }
    struct stat status {};
    // Tests the open descriptor and not the name, so the file tested is the one that will be read
    // even if the name changes hands meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        setError(error, notPlainFile(path));
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor blocks again as usual, and the caller must close it.
    return fd;
}

QStringList saveLeftovers(const QString &path)
{
    constexpr qsizetype kRandomPart = 6;
    const QFileInfo target(path);
    const QString prefix = target.fileName() + u'.';
    const auto isRandomPart = [](QStringView part) {
        // The limit of 128 keeps out letters of other scripts, which isLetterOrNumber accepts. For
        // "a.ret", "a.ret.Xy12Zq" is listed and "a.ret.old" is not.
        return part.size() == kRandomPart
            && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
    };
    QStringList found;
    QDirIterator it(target.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.startsWith(prefix, Qt::CaseInsensitive) && isRandomPart(QStringView(name).sliced(prefix.size())))
            found << it.filePath();
    }
    return found;
}

QString openFailure(const QFileDevice &file, QIODevice::OpenMode mode)
{
    const QFileInfo info(file.fileName());
    const QFileInfo folder(info.absolutePath());
    // The order goes from the more telling cause to the less: a folder of that name, then a
    // missing parent, then permissions or a missing file.
    if (info.isDir())
        return QStringLiteral("é uma pasta, não um arquivo.");
    if (!folder.isDir())
        return QStringLiteral("pasta não encontrada.");
    // ReadWrite contains this bit too, so it is judged as writing, where a file that does not
    // exist yet is no error.
    if (mode & QIODevice::WriteOnly) {
        // A save makes its temporary file beside the target, so the folder must be writable even
        // when the file exists.
        if (!folder.isWritable() || (info.exists() && !info.isWritable()))
            return QStringLiteral("permissão negada.");
    } else {
        if (!info.exists())
            return QStringLiteral("arquivo não encontrado.");
        if (!info.isReadable())
            return QStringLiteral("permissão negada.");
    }
    return file.errorString();
}

bool openForSaving(QSaveFile &file)
{
    const QByteArray name = encoded(file.fileName());
    struct stat status {};
    // lstat sees the link itself, so one that points nowhere is found as well.
    if (::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode) && ::unlink(name.constData()) != 0)
        return false;
    file.setDirectWriteFallback(false);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool writeAll(QIODevice &device, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        // Zero counts as a failure, as a device that takes nothing would keep the loop running for
        // ever.
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

bool makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

} // namespace zel::files
