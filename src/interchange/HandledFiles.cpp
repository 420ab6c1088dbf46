#include "interchange/HandledFiles.h"

#include "app/AppContext.h"
#include "base/Files.h"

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

// Copies the file and, once the copy exists, deletes the original; the reason
// when the file could not leave its folder.
QString move(const QString &from, const QString &to)
{
    QString error;
    if (!files::copyReplacing(from, to, &error))
        return error;
    QFile original(from);
    if (!original.remove())
        return original.errorString();
    return {};
}

} // namespace

HandledFiles::HandledFiles(const AppContext &context)
    : m_context(context)
{
}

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

QString HandledFiles::moveToProcessed(const QString &folder, const QString &name) const
{
    const QString processed = workFolder(kRetProc);
    if (files::fileExists(QDir(processed).filePath(name)))
        return {};
    const QString reason = move(QDir(folder).filePath(name), QDir(processed).filePath(name));
    if (reason.isEmpty())
        return {};
    return QStringLiteral("O arquivo ") + name
        + QStringLiteral(" foi processado, mas não pôde ser movido "
                         "para a pasta Ret_Proc:\r")
        + reason + QStringLiteral("\rRetire-o da pasta ") + QDir::fromNativeSeparators(folder)
        + QStringLiteral(" para que não seja processado de novo.");
}

} // namespace zel
