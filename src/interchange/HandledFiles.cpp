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
    QString error;
    if (!files::removeSynced(path, &error))
        throw FileAccessError(error);
}

// True when the file went by the rename; false when the caller must copy it.
// Unless told to replace, a file that took the name `to` since it was found
// free stays.
bool renamed(const QString &from, const QString &to, bool replace)
{
    std::error_code error;
    switch (files::renameInOneStep(from, to, replace, &error)) {
    case files::RenameResult::Moved:
        return true;
    case files::RenameResult::NotSynced:
        throw FileAccessError(files::describe(error));
    case files::RenameResult::TargetExists:
        throw FileAccessError(QStringLiteral("Outro arquivo chegou com o nome ") + to + u'.');
    case files::RenameResult::NotPossible:
        break;
    }
    return false;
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

QString HandledFiles::transferReport(const QString &folder, const QString &name) const
{
    const QString processed = workFolder(kRetProc);
    if (files::sameFolder(folder, processed))
        return name;
    const QDir reprints(m_context.parameters().reprints);
    const QString kept = freeName(folder, name, [&](const QString &candidate) {
        return !m_context.parameters().reprints.isEmpty() && files::fileExists(reprints.filePath(candidate));
    });
    const QString from = QDir(folder).filePath(name);
    const QString to = QDir(processed).filePath(kept);
    QString error;
    const int fd = files::openPlainForReading(from, &error);
    QFile report;
    if (fd < 0 || !report.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw FileAccessError(error);
    // The bank's bytes are on disk before their name moves.
    if (const std::error_code failure = files::syncFile(fd, from))
        throw FileAccessError(files::describe(failure));
    if (renamed(from, to, false))
        return kept;
    copy(report, to);
    files::keepModificationTime(from, to);
    report.close();
    remove(from);
    return kept;
}

void HandledFiles::keepCopy(FileSnapshot &file, const QString &folder, const QString &name) const
{
    const QString copies = workFolder(kRetornos);
    if (files::sameFolder(folder, copies))
        return;
    const QString own = QDir(copies).filePath(name);
    const QString kept = files::resolve(own);
    copy(file.rewound(), kept);
    if (kept != own && !renamed(kept, own, true))
        throw FileAccessError(QStringLiteral("Não foi possível renomear ") + kept + QStringLiteral(" para ") + name
                              + u'.');
}

QString HandledFiles::freeName(const QString &folder, const QString &name,
                               const std::function<bool(const QString &)> &taken) const
{
    const QString processed = workFolder(kRetProc);
    if (files::sameFolder(folder, processed))
        return name;
    const auto free = [&](const QString &candidate) {
        return !files::fileExists(QDir(processed).filePath(candidate)) && !taken(candidate);
    };
    if (free(name))
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = stem + u'-' + QString::number(n) + extension;
        if (free(candidate))
            return candidate;
    }
}

QString HandledFiles::keptAs(const QString &kept)
{
    return QStringLiteral("O arquivo foi guardado na pasta Ret_Proc como ") + kept + u'.';
}

bool HandledFiles::moveToProcessed(FileSnapshot &file, const QString &folder, const QString &kept) const
{
    const QString processed = workFolder(kRetProc);
    if (files::sameFolder(folder, processed))
        return true;
    const QString target = QDir(processed).filePath(kept);
    if (files::fileExists(target))
        return false;
    if (file.changed() && file.isAt(file.path()))
        throw FileAccessError(QStringLiteral("O arquivo foi alterado depois de lido."));
    // The bytes applied are on disk before their name moves.
    if (const std::error_code failure = file.sync())
        throw FileAccessError(files::describe(failure));
    // A rename leaves no moment at which the file is in both folders: a run
    // stopped between a copy and the removal would leave it to be applied
    // again by the next run, which would then find its name in Ret_Proc.
    std::error_code error;
    switch (files::renameInOneStep(file.path(), target, false, &error)) {
    case files::RenameResult::Moved:
        if (!file.isAt(target))
            return putBack(file, target);
        file.close();
        return true;
    case files::RenameResult::TargetExists:
        return false;
    case files::RenameResult::NotSynced:
        throw FileAccessError(files::describe(error));
    case files::RenameResult::NotPossible:
        break;
    }
    copy(file.rewound(), target);
    file.close();
    // Removed only while it is still the file read and copied: another file
    // put in its place since (the bank's program writing a new return of
    // that name) is not the one applied, and stays.
    if (file.isAt(file.path())) {
        files::keepModificationTime(file.path(), target);
        remove(file.path());
    }
    return true;
}

// The rename took another file put in the place of the one read (the bank's
// program writing a new return of that name): it goes back, unapplied, and
// what was applied is filed from the bytes read.
bool HandledFiles::putBack(FileSnapshot &file, const QString &target) const
{
    std::error_code error;
    if (files::renameInOneStep(target, file.path(), false, &error) != files::RenameResult::Moved)
        throw FileAccessError(QStringLiteral("Outro arquivo de mesmo nome foi movido para a pasta Ret_Proc sem ser "
                                             "processado: ")
                              + target + u'.');
    copy(file.rewound(), target);
    file.close();
    return true;
}

} // namespace zel
