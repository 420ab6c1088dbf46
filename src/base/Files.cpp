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

namespace zel::files {

namespace {

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(u'/') || path.endsWith(u'\\');
}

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
    if (endsWithSeparator(path))
        return path.size() > 1 ? resolve(path.chopped(1)) + path.back() : path;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || info.path() == path)
        return path;
    const QString folder = resolve(info.path());
    const QString found = findInFolder(folder, name);
    if (!found.isEmpty())
        return found;
    return folder == info.path() ? path : QDir(folder).filePath(name);
}

bool sameFolder(const QString &a, const QString &b)
{
    const auto comparable = [](const QString &folder) {
        const QFileInfo info(resolve(folder));
        const QString canonical = info.canonicalFilePath();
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
        const bool readFailed = bytes.isEmpty();
        if (readFailed || !writeAll(target, bytes)) {
            setError(error, readFailed ? source.errorString() : target.errorString());
            target.cancelWriting();
            return false;
        }
    }
    if (!target.commit()) {
        setError(error, target.errorString());
        return false;
    }
    return true;
}

void keepModificationTime(const QString &from, const QString &to)
{
    QFile copy(to);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
}

RenameResult renameInOneStep(const QString &from, const QString &to, bool replace)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const int result = replace
        ? std::rename(source.constData(), target.constData())
        : renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result == 0)
        return RenameResult::Moved;
    return errno == EEXIST ? RenameResult::TargetExists : RenameResult::NotPossible;
}

bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!openForSaving(file) || !writeAll(file, bytes) || !file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

QStringList saveLeftovers(const QString &path)
{
    constexpr qsizetype kRandomPart = 6;
    const QFileInfo target(path);
    const QString prefix = target.fileName() + u'.';
    const auto isRandomPart = [](QStringView part) {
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
    if (info.isDir())
        return QStringLiteral("é uma pasta, não um arquivo.");
    if (!folder.isDir())
        return QStringLiteral("pasta não encontrada.");
    if (mode & QIODevice::WriteOnly) {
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
    file.setDirectWriteFallback(false);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool writeAll(QIODevice &device, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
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
