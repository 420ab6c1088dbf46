#include "batch/BatchSession.h"

#include "app/DatabaseStartup.h"
#include "app/FirstRunMarker.h"
#include "app/StartupTexts.h"
#include "base/FileAccessError.h"
#include "database/Database.h"
#include "database/SqlError.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <thread>

namespace zel {

BatchSession::BatchSession(QString programFolder, int waitSeconds)
    : m_context(m_messages, m_screens, m_clock, programFolder)
    , m_lock(programFolder)
    , m_marker(programFolder)
    , m_waitSeconds(waitSeconds)
{
}

BatchSession::~BatchSession()
{
    Database::close(Database::kMain);
    m_marker.release();
    m_lock.release();
}

int BatchSession::open(bool full)
{
    const int locked = lockFolder();
    return locked == kSuccess ? openDatabase(full) : locked;
}

int BatchSession::lockFolder()
{
    const QString folder = m_context.programFolder();
    if (!QFileInfo(folder).isDir()) {
        m_messages.show(
            Message::error(QStringLiteral("Pasta do programa não encontrada: ") + QDir::toNativeSeparators(folder)));
        return kUnusable;
    }
    switch (acquireLock()) {
    case InstanceLock::Result::Acquired:
        return kSuccess;
    case InstanceLock::Result::HeldByAnother:
        m_messages.show(Message::error(StartupTexts::kAlreadyRunning));
        return kBusy;
    case InstanceLock::Result::FolderNotWritable:
        m_messages.show(Message::error(StartupTexts::folderNotWritable(QDir::toNativeSeparators(folder))));
        return kUnusable;
    }
    return kUnusable;
}

// Tries again every half second while another copy holds the folder and
// the time given to wait has not run out.
InstanceLock::Result BatchSession::acquireLock()
{
    using Steady = std::chrono::steady_clock;
    const Steady::time_point until = Steady::now() + std::chrono::seconds(m_waitSeconds);
    for (;;) {
        const InstanceLock::Result result = m_lock.acquire();
        if (result != InstanceLock::Result::HeldByAnother || Steady::now() >= until)
            return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

int BatchSession::openDatabase(bool full)
{
    DatabaseStartup startup(m_context);
    switch (startup.Abre_Banco_Dados(m_marker, full)) {
    case DatabaseStartup::Outcome::Opened:
        break;
    case DatabaseStartup::Outcome::Damaged:
        return kRefused;
    case DatabaseStartup::Outcome::Missing:
    case DatabaseStartup::Outcome::Failed:
        return kUnusable;
    }
    // The folder is in use from now on: the windows' first start must not
    // offer to put a backup in place of this database. A folder that refuses
    // the mark only shows that notice once more.
    if (const FirstRunMarker marker(m_context.programFolder()); !marker.isLeft())
        marker.leave(nullptr);
    try {
        DatabaseStartup::createWorkFolders(m_context);
        startup.upgrade();
    } catch (const FileAccessError &error) {
        m_messages.show(Message::plain(error.description()));
        return kUnusable;
    } catch (const SqlError &error) {
        m_messages.show(Message::plain(StartupTexts::kErrorPrefix + error.text()));
        return kUnusable;
    }
    return kSuccess;
}

} // namespace zel
