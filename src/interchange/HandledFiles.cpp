#include "interchange/HandledFiles.h"

#include "app/AppContext.h"
#include "base/FileAccessError.h"
#include "base/Files.h"
#include "interchange/FileSnapshot.h"

#include <QDir>
#include <QFile>

namespace zel {

namespace {

const QString kRetornos = QStringLiteral("Retornos");
const QString kRetProc = QStringLiteral("Ret_Proc");

void copy(QIODevice &source, const QString &to)
{
    QString error;
    if (!files::copyReplacing(source, to, &error))
        throw FileAccessError(error);
}

void remove(const QString &path)
{
    QFile file(path);
    if (!file.remove())
        throw FileAccessError(file.errorString());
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
    if (!files::folderExists(folder) && !files::makeFolder(folder))
        throw FileAccessError(QStringLiteral("Não foi possível criar a pasta ") + folder + u'.');
    return folder;
}

void HandledFiles::transferReport(const QString &folder, const QString &name) const
{
    const QString processed = workFolder(kRetProc);
    if (files::sameFolder(folder, processed))
        return;
    const QString from = QDir(folder).filePath(name);
    const QString to = QDir(processed).filePath(name);
    if (files::renameInOneStep(from, to, true) == files::RenameResult::Moved)
        return;
    QFile report(from);
    if (!report.open(QIODevice::ReadOnly))
        throw FileAccessError(report.errorString());
    copy(report, to);
    files::keepModificationTime(from, to);
    report.close();
    remove(from);
}

void HandledFiles::keepCopy(FileSnapshot &file, const QString &folder, const QString &name) const
{
    const QString copies = workFolder(kRetornos);
    if (files::sameFolder(folder, copies))
        return;
    const QString own = QDir(copies).filePath(name);
    const QString kept = files::resolve(own);
    copy(file.rewound(), kept);
    if (kept != own && !QFile::rename(kept, own))
        throw FileAccessError(QStringLiteral("Não foi possível renomear ") + kept + QStringLiteral(" para ") + name
                              + u'.');
}

bool HandledFiles::moveToProcessed(FileSnapshot &file, const QString &folder, const QString &name) const
{
    const QString processed = workFolder(kRetProc);
    if (files::sameFolder(folder, processed))
        return true;
    const QString target = QDir(processed).filePath(name);
    if (files::fileExists(target))
        return false;
    if (file.changed())
        throw FileAccessError(QStringLiteral("O arquivo foi alterado depois de lido."));
    // A rename leaves no moment at which the file is in both folders: a run
    // stopped between a copy and the removal would leave it to be applied
    // again by the next run, which would then find its name in Ret_Proc.
    switch (files::renameInOneStep(file.path(), target, false)) {
    case files::RenameResult::Moved:
        file.close();
        return true;
    case files::RenameResult::TargetExists:
        return false;
    case files::RenameResult::NotPossible:
        break;
    }
    copy(file.rewound(), target);
    files::keepModificationTime(file.path(), target);
    file.close();
    remove(file.path());
    return true;
}

} // namespace zel
