#include "interchange/HandledFiles.h"

#include "app/AppContext.h"
#include "app/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zel {

namespace {

const QString kRetornos = QStringLiteral("Retornos");
const QString kRetProc = QStringLiteral("Ret_Proc");

QString comparable(const QString &folder)
{
    const QFileInfo info(files::resolve(folder));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool sameFolder(const QString &a, const QString &b)
{
    return comparable(a) == comparable(b);
}

// Copies the file and, once the copy exists, deletes the original.
void move(const QString &from, const QString &to)
{
    if (files::copyReplacing(from, to) && QFileInfo(to).isFile())
        QFile::remove(from);
}

} // namespace

HandledFiles::HandledFiles(const AppContext &context) : m_context(context) {}

// Start-up makes these folders; one removed while the program runs would make
// every move fail after the file was reported as handled.
QString HandledFiles::workFolder(const QString &name) const
{
    const QString folder = files::resolve(m_context.path(name));
    if (!files::folderExists(folder))
        files::makeFolder(folder);
    return folder;
}

void HandledFiles::transferReport(const QString &folder, const QString &name) const
{
    const QString processed = workFolder(kRetProc);
    if (sameFolder(folder, processed))
        return;
    move(QDir(folder).filePath(name), QDir(processed).filePath(name));
}

void HandledFiles::keepCopy(const QString &folder, const QString &name) const
{
    const QString copies = workFolder(kRetornos);
    if (sameFolder(folder, copies))
        return;
    files::copyReplacing(QDir(folder).filePath(name), QDir(copies).filePath(name));
}

void HandledFiles::moveToProcessed(const QString &folder, const QString &name) const
{
    const QString processed = workFolder(kRetProc);
    if (files::fileExists(QDir(processed).filePath(name)))
        return;
    move(QDir(folder).filePath(name), QDir(processed).filePath(name));
}

} // namespace zel
