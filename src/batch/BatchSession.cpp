#include "batch/BatchSession.h"

#include "app/DatabaseStartup.h"
#include "app/StartupTexts.h"
#include "base/FileAccessError.h"
#include "database/Database.h"
#include "database/DatabaseUpgrade.h"
#include "database/SqlError.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

BatchSession::BatchSession(QString programFolder)
    : m_context(m_messages, m_screens, m_clock, programFolder)
    , m_lock(programFolder)
{
}

BatchSession::~BatchSession()
{
    Database::close(Database::kMain);
    m_lock.release();
}

int BatchSession::open()
{
    const QString folder = m_context.programFolder();
    if (!QFileInfo(folder).isDir()) {
        m_messages.show(
            Message::error(QStringLiteral("Pasta do programa não encontrada: ") + QDir::toNativeSeparators(folder)));
        return kUnusable;
    }
    switch (m_lock.acquire()) {
    case InstanceLock::Result::Acquired:
        return openDatabase();
    case InstanceLock::Result::HeldByAnother:
        m_messages.show(Message::error(StartupTexts::kAlreadyRunning));
        return kRefused;
    case InstanceLock::Result::FolderNotWritable:
        m_messages.show(Message::error(StartupTexts::folderNotWritable(QDir::toNativeSeparators(folder))));
        return kUnusable;
    }
    return kUnusable;
}

int BatchSession::openDatabase()
{
    DatabaseStartup startup(m_context);
    switch (startup.Abre_Banco_Dados()) {
    case DatabaseStartup::Outcome::Opened:
        break;
    case DatabaseStartup::Outcome::Damaged:
        return kRefused;
    case DatabaseStartup::Outcome::Missing:
    case DatabaseStartup::Outcome::Failed:
        return kUnusable;
    }
    try {
        DatabaseStartup::createWorkFolders(m_context);
        Atualiza_Banco(startup.databaseFile(), m_context.programFolder());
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
