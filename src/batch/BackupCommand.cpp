/*
 * Runs the commands that copy the database out and put a copy back. Each asks DatabaseBackup for a
 * refusal before it changes the target or the database, and shows the reason if there is one.
 * Backup opens the session because it copies from the open database; restoring only locks the
 * folder.
 */
#include "batch/BackupCommand.h"

#include "app/DatabaseBackup.h"
#include "app/DatabaseStartup.h"
#include "batch/BatchArguments.h"
#include "batch/BatchSession.h"

#include <QDir>

namespace zel {

namespace {

// The program folder's database, also when it is missing.
QString databaseFileOf(BatchSession &session)
{
    // The fallback path gives a restore a place to put the copy when no database is found.
    const QString found = DatabaseStartup(session.context()).databaseFile();
    return found.isEmpty() ? session.context().path(QStringLiteral("ZEL.mdb")) : found;
}

int refused(BatchSession &session, const QString &text)
{
    session.messages().show(Message::error(text));
    return BatchSession::kRefused;
}

} // namespace

int runBackup(BatchSession &session, const BatchArguments &arguments)
{
    const QString target = arguments.file(0);
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    // The refusal check must precede backup(), which writes to the target.
    const DatabaseBackup backup(databaseFileOf(session));
    if (const auto refusal = backup.backupRefusal(target))
        return refused(session, *refusal);
    backup.backup(session.context().database(), target);
    session.messages().show(
        Message::plain(QStringLiteral("Cópia de segurança gravada em ") + QDir::toNativeSeparators(target)));
    return BatchSession::kSuccess;
}

int runRestaurar(BatchSession &session, const BatchArguments &arguments)
{
    const QString source = arguments.file(0);
    if (const int locked = session.lockFolder(); locked != BatchSession::kSuccess)
        return locked;
    const DatabaseBackup backup(databaseFileOf(session));
    if (const auto refusal = backup.restoreRefusal(source))
        return refused(session, *refusal);
    // The returned path names the database set aside; when it is empty, the message leaves out
    // that second line.
    const QString kept = backup.restore(source, session.context().clock().now());
    QString text = QStringLiteral("Banco de dados restaurado de ") + QDir::toNativeSeparators(source);
    if (!kept.isEmpty())
        text += QStringLiteral("\rO banco de dados anterior foi guardado em ") + QDir::toNativeSeparators(kept);
    session.messages().show(Message::plain(text));
    return BatchSession::kSuccess;
}

} // namespace zel
