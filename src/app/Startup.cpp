/*
 * Carries the program from the offer to compact, through the single-copy check and the opening of
 * the database, to the checks of each activation and the final release. Each step shows its own
 * failure and answers with a value the caller must act on. compact() and checkInstance() both
 * acquire the same m_lock, and m_marker is handed to the database opening; both stay members so
 * that shutdown() can release them at the end. Inside the steps wrapped by reportingFailures(), a
 * file or database failure is thrown and becomes a message there.
 */
#include "app/Startup.h"

#include "app/Compaction.h"
#include "app/CompanyListMode.h"
#include "app/DatabaseStartup.h"
#include "app/DateFormatCheck.h"
#include "app/FirstRunMarker.h"
#include "app/ScreenNames.h"
#include "app/StartupTexts.h"
#include "base/FileAccessError.h"
#include "base/Files.h"
#include "database/SqlError.h"

#include <QDir>

#include <filesystem>
#include <functional>
#include <system_error>

namespace zel {

namespace {

Message exclamation(const QString &text)
{
    return {text, kAppTitle, MessageIcon::Exclamation};
}

// Runs `step`. A file that cannot be reached or a database error is shown
// and ends the step with false.
bool reportingFailures(Messages &messages, const std::function<bool()> &step)
{
    // Only these two exception types end as a message; any other passes through to the caller.
    try {
        return step();
    } catch (const FileAccessError &error) {
        messages.show(exclamation(error.noRoom() ? error.description() : StartupTexts::kNoCompactPermission));
    } catch (const SqlError &error) {
        messages.show(Message::plain(StartupTexts::kErrorPrefix + error.text()));
    }
    return false;
}

// Comparing with std::errc matches the portable meaning, so the system's own error numbers need
// not be listed.
bool isPermissionRefusal(const std::error_code &error)
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted
        || error == std::errc::read_only_file_system;
}

// These errors say the place to create in is not there, which probeFolderCreation() tells apart
// from being refused.
bool isMissingPath(const std::error_code &error)
{
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory
        || error == std::errc::no_such_device || error == std::errc::invalid_argument;
}

} // namespace

Startup::Startup(AppContext &context)
    : m_context(context)
    , m_lock(context.programFolder())
    , m_marker(context.programFolder())
    , m_shortDateText(systemShortDate)
{
}

QString Startup::versionText()
{
    return QStringLiteral("ZEL ( Versão %1.%2.%3 )")
        .arg(ZEL_VERSION_MAJOR)
        .arg(ZEL_VERSION_MINOR)
        .arg(ZEL_VERSION_PATCH);
}

bool Startup::offerCompaction()
{
    Messages &messages = m_context.messages();
    // Declining is no failure: true lets the start-up go on with the database untouched.
    if (!messages.ask(Message::question(StartupTexts::kCompactQuestion, StartupTexts::kCompactTitle, Answer::No)))
        return true;
    // A No here stops with false, so compaction runs only after the user has confirmed a backup.
    if (!messages.ask(Message::question(StartupTexts::kBackupQuestion, StartupTexts::kBackupTitle, Answer::No))) {
        messages.show(exclamation(StartupTexts::kBackupMissing));
        return false;
    }
    return compact();
}

// The file must be free: another copy of the program holding the lock makes
// the compaction fail like any other file that cannot be reached.
bool Startup::compact()
{
    const bool compacted = reportingFailures(m_context.messages(), [this] {
        // Acquired inside the step, so that the throw is caught and reported. compact() does not
        // release the lock; shutdown() does.
        if (m_lock.acquire() != InstanceLock::Result::Acquired)
            throw FileAccessError(QStringLiteral("o banco de dados está em uso"));
        Compaction(m_context.programFolder()).Compacta_Banco();
        return true;
    });
    if (compacted)
        m_context.messages().show(exclamation(StartupTexts::kCompacted));
    return compacted;
}

bool Startup::checkInstance()
{
    switch (m_lock.acquire()) {
    case InstanceLock::Result::Acquired:
        return true;
    case InstanceLock::Result::HeldByAnother:
        m_context.messages().error(StartupTexts::kAlreadyRunning);
        return false;
    case InstanceLock::Result::FolderNotWritable:
        m_context.messages().error(
            StartupTexts::folderNotWritable(QDir::toNativeSeparators(m_context.programFolder())));
        return false;
    }
    // The three results above all return; this covers a value outside the enumeration.
    return false;
}

bool Startup::openEnvironment()
{
    // Tested before the database is opened, so a wrong date format ends the start-up without
    // touching it.
    if (!Verifica_Formato_Data(m_shortDateText(m_context.clock().today()))) {
        m_context.messages().error(StartupTexts::kDateFormat);
        return false;
    }
    return reportingFailures(m_context.messages(), [this] {
        // The order matters: the notice appears only once the database is open, and the upgrade
        // runs only if the user did not choose to close and restore a backup.
        if (!openDatabaseAndFolders() || !firstRunNotice())
            return false;
        DatabaseStartup(m_context).upgrade();
        return true;
    });
}

bool Startup::openDatabaseAndFolders()
{
    // Work folders are created only for a database that opened; every other outcome stops here.
    if (DatabaseStartup(m_context).Abre_Banco_Dados(m_marker) != DatabaseStartup::Outcome::Opened)
        return false;
    DatabaseStartup::createWorkFolders(m_context);
    return true;
}

// Shown once per installation: Init.log is written whatever the answer.
bool Startup::firstRunNotice()
{
    const FirstRunMarker marker(m_context.programFolder());
    if (marker.isLeft())
        return true;
    const bool closeToRestore = m_context.messages().ask(
        {StartupTexts::kFirstRun, kTitleMensagem, MessageIcon::Information, MessageButtons::YesNo, Answer::Yes});
    QString error;
    // The marker is written before the answer takes effect, so closing to restore a backup does
    // not bring the notice back next time. A failure to write it is thrown to the handler in
    // openEnvironment().
    if (!marker.leave(&error))
        throw FileAccessError(error);
    return !closeToRestore;
}

Startup::Activation Startup::activate(bool parametersOnDisplay)
{
    Activation next;
    switch (probeFolderCreation()) {
    case Probe::Refused:
        next.closeProgram = true;
        return next;
    case Probe::Failed:
        // An unexpected error was already shown; the program stays open, no screen is asked for,
        // and the next activation probes again.
        return next;
    case Probe::Passed:
        break;
    }
    if (!m_context.company().chosen())
        next.screens << ScreenRequest{ScreenNames::Lista_Empresas, CompanyListMode::MandatoryChoice};
    if (m_context.parametersInvalid() && !parametersOnDisplay)
        next.screens << ScreenRequest{ScreenNames::Parametros};
    return next;
}

// Creates Remessas/Tmp and removes it at once. A probe folder left behind
// (empty) is removed first so that the creation is really tried.
Startup::Probe Startup::probeFolderCreation()
{
    const std::filesystem::path probe(
        (files::resolve(m_context.path(QStringLiteral("Remessas"))) + QStringLiteral("/Tmp")).toStdU16String());
    std::error_code error;
    // The outcome of this removal is not judged; only the creation below decides the result.
    std::filesystem::remove(probe, error);
    error.clear();
    const bool created = std::filesystem::create_directory(probe, error);
    if (error && isPermissionRefusal(error)) {
        m_context.messages().show(Message::plain(StartupTexts::kNoFolderPermission));
        return Probe::Refused;
    }
    // A missing Remessas folder or an absent drive counts as passed, since it says nothing about
    // permission.
    if (error && !isMissingPath(error)) {
        m_context.messages().show(Message::plain(QString::number(error.value()) + QStringLiteral(" - ")
                                                 + QString::fromLocal8Bit(error.message())));
        return Probe::Failed;
    }
    // When Tmp still existed because it was not empty, create_directory gives false without an
    // error, and the folder is left alone.
    if (created)
        std::filesystem::remove(probe, error);
    return Probe::Passed;
}

void Startup::shutdown()
{
    // The lock goes last, so a copy that acquires it finds this one's main connection closed and
    // its mark released.
    Database::close(Database::kMain);
    m_marker.release();
    m_lock.release();
}

} // namespace zel
