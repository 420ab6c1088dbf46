/*
 * Copies the open database to a backup file, and puts a backup in the place of the database. Both
 * ways write a staged file beside the target and rename it over the target as the last step, so a
 * failure before that leaves the target's content as it was. backup() copies pages through a
 * connection, while restore() copies a file, checks the copy and sets the current database aside
 * first. The two refusal methods only return a message; backup() and restore() do not call them,
 * so the caller has to ask beforehand.
 */
#include "app/DatabaseBackup.h"

#include "base/FileAccessError.h"
#include "base/Files.h"
#include "database/DatabaseCheck.h"
#include "database/SqlError.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <memory>

namespace zel {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Qt hands out the driver's handle as a QVariant, and the type name is compared before the cast so
// that another driver's handle is not taken for SQLite's. A closed connection ends in the same
// error. The handle still belongs to Qt and must not be closed here.
sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw SqlError(QStringLiteral("1"), QStringLiteral("O banco de dados não está aberto."));
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// sqlite3_close() accepts null and does nothing with it.
struct CloseDatabase {
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};

// Copies every page of `from` into the database file `path`, as one
// consistent state of `from`.
void copyPages(sqlite3 *from, const QString &path)
{
    sqlite3 *opened = nullptr;
    const int openCode = sqlite3_open_v2(path.toUtf8().constData(), &opened,
                                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite usually returns a handle even when opening fails, and it must be closed too, so it
    // gets its owner before the code is looked at. The handle is null when memory ran out, and
    // then the message comes from the code alone.
    const std::unique_ptr<sqlite3, CloseDatabase> to(opened);
    if (openCode != SQLITE_OK)
        throw SqlError::ofEngine(openCode,
                                 QString::fromUtf8(opened ? sqlite3_errmsg(opened) : sqlite3_errstr(openCode)));
    // The backup interface leaves its errors on the destination connection, so the messages are
    // read from `to` and not from `from`.
    sqlite3_backup *backup = sqlite3_backup_init(to.get(), "main", from, "main");
    if (!backup)
        throw SqlError::ofEngine(sqlite3_errcode(to.get()), QString::fromUtf8(sqlite3_errmsg(to.get())));
    // -1 asks for all the pages in a single call, so no write can fall between two batches.
    sqlite3_backup_step(backup, -1);
    if (const int code = sqlite3_backup_finish(backup); code != SQLITE_OK)
        throw SqlError::ofEngine(code, QString::fromUtf8(sqlite3_errmsg(to.get())));
}

// A hidden file beside `target` that the copy is written into first.
std::unique_ptr<QTemporaryFile> stagingFor(const QString &target)
{
    // The same folder means the same volume, which a one-step rename needs. For ZEL.mdb the name
    // is .ZEL.mdb. followed by six generated characters. The object deletes its file when
    // destroyed, so an exception in a later step leaves nothing behind.
    const QFileInfo info(target);
    auto staging = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                                    + QStringLiteral(".XXXXXX"));
    if (!staging->open())
        throw FileAccessError(QStringLiteral("Não foi possível gravar em ") + shown(info.absolutePath())
                              + QStringLiteral(": ") + staging->errorString());
    // The staged file is private; what it replaces keeps its own permissions.
    if (info.exists() && !staging->setPermissions(QFile::permissions(target)))
        throw FileAccessError(QStringLiteral("Não foi possível gravar em ") + shown(info.absolutePath())
                              + QStringLiteral(": ") + staging->errorString());
    // Closing keeps the file and its name; the copy that follows opens it by name.
    staging->close();
    return staging;
}

// Syncs the staged copy and renames it over `target`.
void putInPlace(QTemporaryFile &staging, const QString &target)
{
    QFile file(staging.fileName());
    std::error_code synced;
    if (file.open(QIODevice::ReadOnly))
        synced = files::syncFile(file.handle(), file.fileName());
    file.close();
    std::error_code error;
    // synced holds an error, so true means that the sync failed. The rename is then skipped, as
    // the target's name could otherwise end up on data that has not reached the disk.
    const files::RenameResult moved =
        synced ? files::RenameResult::NotSynced : files::renameInOneStep(staging.fileName(), target, true, &error);
    if (moved != files::RenameResult::Moved)
        throw FileAccessError(QStringLiteral("Não foi possível gravar ") + shown(target) + QStringLiteral(": ")
                              + files::describe(synced ? synced : error));
    // The staged name is gone after the rename, so the object has nothing left to delete.
    staging.setAutoRemove(false);
}

} // namespace

DatabaseBackup::DatabaseBackup(QString databaseFile)
    : m_databaseFile(std::move(databaseFile))
{
}

// The test for the program's own database comes first: that file is a whole database and would
// pass the later check as a former backup.
std::optional<QString> DatabaseBackup::backupRefusal(const QString &target) const
{
    const QFileInfo info(target);
    if (isDatabase(target))
        return QStringLiteral("O arquivo ") + shown(target)
            + QStringLiteral(" é o próprio banco de dados do programa.");
    // exists() follows links, so a link to a missing file also answers false. Such a link is not a
    // free name and goes on to the next test.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    // An existing file may be replaced only if it passes the engine's full check, so a document
    // picked by mistake is kept.
    if (!files::isPlainFile(target) || notWhole(target))
        return QStringLiteral("O arquivo ") + shown(target)
            + QStringLiteral(" já existe e não é uma cópia de segurança do banco de dados: nada foi gravado.");
    return std::nullopt;
}

void DatabaseBackup::backup(const QSqlDatabase &db, const QString &target) const
{
    const std::unique_ptr<QTemporaryFile> staging = stagingFor(target);
    copyPages(handleOf(db), staging->fileName());
    putInPlace(*staging, target);
}

// When the current database is missing, isDatabase() answers false, so a backup can still be
// restored in its place.
std::optional<QString> DatabaseBackup::restoreRefusal(const QString &source) const
{
    if (isDatabase(source))
        return QStringLiteral("O arquivo ") + shown(source)
            + QStringLiteral(" é o próprio banco de dados do programa.");
    if (!files::isPlainFile(source))
        return QStringLiteral("Arquivo não encontrado: ") + shown(source);
    if (const auto problem = notWhole(source))
        return QStringLiteral("O arquivo ") + shown(source)
            + QStringLiteral(" não é um banco de dados do ZEL inteiro; o banco de dados atual não foi substituído.\r")
            + *problem;
    return std::nullopt;
}

// The current database is left alone until the copy has been made and checked. Returns the path
// under which it was kept, or an empty string when there was none.
QString DatabaseBackup::restore(const QString &source, const QDateTime &now) const
{
    const std::unique_ptr<QTemporaryFile> staging = stagingFor(m_databaseFile);
    QString error;
    if (!files::copyReplacing(source, staging->fileName(), &error))
        throw FileAccessError(QStringLiteral("Não foi possível copiar ") + shown(source) + QStringLiteral(": ")
                              + error);
    // The copy is checked again: the source may have changed while it was read.
    if (const auto problem = notWhole(staging->fileName()))
        throw FileAccessError(QStringLiteral("A cópia de ") + shown(source) + QStringLiteral(" não está inteira: ")
                              + *problem);
    // This has to come before the rename, which takes the current database's name away from its
    // content.
    const QString kept = keep(now);
    putInPlace(*staging, m_databaseFile);
    return kept;
}

// 15 March 2024 at 09:05:07 gives ZEL-2024-03-15-090507.mdb. The name has no colon, which Windows
// forbids, and sorts by time.
QString DatabaseBackup::keptName(const QDateTime &now)
{
    return QStringLiteral("ZEL-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + QStringLiteral(".mdb");
}

// Canonical paths see through links and "..". Both files must exist, because the canonical path of
// a missing file is empty and two missing files would compare as equal.
bool DatabaseBackup::isDatabase(const QString &path) const
{
    const QFileInfo info(path);
    const QFileInfo database(m_databaseFile);
    return info.exists() && database.exists() && info.canonicalFilePath() == database.canonicalFilePath();
}

// The first problem the engine's full check finds in `path`, if any.
std::optional<QString> DatabaseBackup::notWhole(const QString &path) const
{
    // The result reads the other way round from a success flag: a value is the problem's text, and
    // nullopt means that none was found.
    const QList<SqlError> problems = DatabaseCheck::problems(path, DatabaseCheck::Depth::Full);
    if (problems.isEmpty())
        return std::nullopt;
    return problems.first().text();
}

// Copies the current database, and a journal a stopped write left beside
// it, to the kept name; the journal is then removed, as it belongs to the
// kept copy and would be played back into the database put in its place.
QString DatabaseBackup::keep(const QDateTime &now) const
{
    if (!QFileInfo::exists(m_databaseFile))
        return {};
    const QString folder = QFileInfo(m_databaseFile).absolutePath() + u'/';
    // A taken name gets a number from 2 up, as in ZEL-2024-03-15-090507-2.mdb. A journal alone
    // also makes a name taken, since SQLite would pair it with the new copy.
    QString kept = folder + keptName(now);
    // A second restore within the same second keeps its own copy too.
    for (int second = 2; QFileInfo::exists(kept) || QFileInfo::exists(kept + QStringLiteral("-journal")); ++second)
        kept = folder
            + keptName(now).replace(QStringLiteral(".mdb"), u'-' + QString::number(second) + QStringLiteral(".mdb"));
    const QString journal = m_databaseFile + QStringLiteral("-journal");
    QString error;
    // SQLite finds a journal by the database's name plus -journal, so the copy is named after the
    // kept file and opening that file can still undo the stopped write. A journal that does not
    // exist is skipped.
    for (const auto &[from, to] :
         {std::pair{m_databaseFile, kept}, std::pair{journal, kept + QStringLiteral("-journal")}}) {
        if (QFileInfo::exists(from) && !files::copyReplacing(from, to, &error))
            throw FileAccessError(QStringLiteral("Não foi possível guardar ") + shown(from) + QStringLiteral(" em ")
                                  + shown(to) + QStringLiteral(": ") + error);
    }
    // Reached only when both copies succeeded, so the journal is not lost if keeping it failed.
    if (QFileInfo::exists(journal) && !files::removeSynced(journal, &error))
        throw FileAccessError(QStringLiteral("Não foi possível remover ") + shown(journal) + QStringLiteral(": ")
                              + error);
    return kept;
}

} // namespace zel
