#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace zel {

// Copies of the database a clerk keeps apart, and the return of one of them
// in place of the database of a program folder. A copy is always a whole
// database: it is written under a hidden name beside its target, synced, and
// renamed into place, so that a stop at any moment leaves the earlier file.
class DatabaseBackup {
public:
    // `databaseFile` is the program folder's ZEL.mdb (it need not exist).
    explicit DatabaseBackup(QString databaseFile);

    // Why `target` may not take a copy: the database itself, a folder, or a
    // file that is not a whole database of the program (only an earlier copy
    // is replaced). Nothing when it may.
    std::optional<QString> backupRefusal(const QString &target) const;
    // Writes a consistent copy of the open connection `db`'s database into
    // `target` through the engine's online backup, while the connection
    // stays usable. Throws SqlError or FileAccessError; `target` is then as it was.
    void backup(const QSqlDatabase &db, const QString &target) const;

    // Why `source` cannot replace the database: it is the database itself,
    // or it is not a whole database of the program (the engine's full check
    // and the delivered tables). Nothing when it can.
    std::optional<QString> restoreRefusal(const QString &source) const;
    // With no connection open on the database: keeps the current database
    // (and a journal left beside it) under a name of `now` beside it, then
    // puts a copy of `source` in its place. Returns the kept file's path,
    // empty when there was no database to keep. Throws FileAccessError;
    // before the last step the database is as it was.
    QString restore(const QString &source, const QDateTime &now) const;

    // The kept database's name: ZEL-aaaa-mm-dd-hhmmss.mdb (another kept in
    // the same second gets -2, -3... before .mdb).
    static QString keptName(const QDateTime &now);

private:
    bool isDatabase(const QString &path) const;
    std::optional<QString> notWhole(const QString &path) const;
    QString keep(const QDateTime &now) const;

    QString m_databaseFile;
};

} // namespace zel
