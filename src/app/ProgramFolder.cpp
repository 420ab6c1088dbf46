#include "app/ProgramFolder.h"

#include "app/FirstRunMarker.h"
#include "app/InstanceLock.h"
#include "base/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace zel {

namespace {

const QString kDatabase = QStringLiteral("ZEL.mdb");

bool isDatabase(const QString &name)
{
    return name.compare(kDatabase, Qt::CaseInsensitive) == 0;
}

// The delivered files, the database last: a fill cut short leaves no
// database, so the next start fills the folder again.
QStringList deliveredFiles(const QString &deliveredFolder)
{
    QStringList names = QDir(deliveredFolder).entryList(QDir::Files, QDir::Name);
    std::stable_partition(names.begin(), names.end(), [](const QString &name) { return !isDatabase(name); });
    return names;
}

} // namespace

ProgramFolder::Choice ProgramFolder::choose(const QString &executableFolder, const QString &dataFolder)
{
    if (isPortable(executableFolder))
        return {executableFolder, {}};
    const QString delivered = deliveredFolder(executableFolder);
    if (files::findInFolder(delivered, kDatabase).isEmpty())
        return {executableFolder, {}};
    return {dataFolder, fill(dataFolder, delivered)};
}

QString ProgramFolder::deliveredFolder(const QString &executableFolder)
{
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/zel"));
}

QString ProgramFolder::userDataFolder()
{
    // What AppDataLocation names for the application "zel", whichever of the
    // two programs asks.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zel");
}

bool ProgramFolder::isPortable(const QString &folder)
{
    return !files::findInFolder(folder, kDatabase).isEmpty() && QFileInfo(folder).isWritable();
}

bool ProgramFolder::isUsed(const QString &dataFolder)
{
    return !files::findInFolder(dataFolder, kDatabase).isEmpty()
        || FirstRunMarker(dataFolder).isLeft();
}

// Copies into `dataFolder` each delivered file it lacks, as long as it has
// never been used (no database, no first-run marker). Returns the error.
//
// The fill holds the folder's lock, and looks again once it has it: a copy
// started at the same moment may have filled the folder and be committing to
// its database, which a second fill would replace. While another copy holds
// the lock nothing is copied: that copy fills the folder, and the session's
// own lock then says that it runs.
QString ProgramFolder::fill(const QString &dataFolder, const QString &deliveredFolder)
{
    if (isUsed(dataFolder))
        return {};
    const QString native = QDir::toNativeSeparators(dataFolder);
    if (!files::makeFolder(dataFolder))
        return QStringLiteral("Não foi possível criar a pasta de dados ") + native;
    InstanceLock lock(dataFolder);
    if (lock.acquire() != InstanceLock::Result::Acquired || isUsed(dataFolder))
        return {};
    for (const QString &name : deliveredFiles(deliveredFolder)) {
        // What a fill cut short on a share left of this file's save.
        for (const QString &leftover : files::saveLeftovers(dataFolder + u'/' + name))
            QFile::remove(leftover);
        if (!files::findInFolder(dataFolder, name).isEmpty())
            continue;
        QString error;
        if (!files::copyReplacing(deliveredFolder + u'/' + name, dataFolder + u'/' + name, &error))
            return QStringLiteral("Não foi possível copiar %1 para a pasta de dados %2: %3").arg(name, native, error);
    }
    return {};
}

} // namespace zel
