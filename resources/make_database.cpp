// Build-time tool: turns SQL scripts into a delivered database file.
// Usage: zel-make-database OUTPUT SCRIPT...
// The file is written under a temporary name and renamed when complete.

#include "database/SqlScript.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>

namespace {

// Runs the statements in file order and stops at the first failure, after printing it with its
// script. What ran before stays in the open transaction, which build() then rolls back.
bool runScript(QSqlDatabase &db, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QSqlQuery query(db);
    for (const QString &statement : zel::SqlScript::statements(QString::fromUtf8(file.readAll()))) {
        if (!query.exec(statement)) {
            std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(path), qPrintable(query.lastError().text()),
                         qPrintable(statement));
            return false;
        }
    }
    return true;
}

// One transaction spans all the scripts, so a later script can use what an earlier one made, and
// one failure undoes them all.
bool build(const QString &target, const QStringList &scripts)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(target);
    if (!db.open())
        return false;
    // SQLite cannot change to or from WAL inside a transaction, so this comes before it. DELETE
    // mode leaves no side file to deliver.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    db.transaction();
    for (const QString &script : scripts) {
        if (!runScript(db, script)) {
            db.rollback();
            db.close();
            return false;
        }
    }
    const bool committed = db.commit();
    db.close();
    return committed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zel-make-database OUTPUT SCRIPT...\n");
        return 2;
    }
    const QString target = args.takeFirst();
    const QString partial = target + QStringLiteral(".partial");
    // SQLite would open a leftover file and run the scripts over its tables.
    QFile::remove(partial);
    const bool ok = build(partial, args);
    // Qt wants no QSqlDatabase object of the connection alive at this point; the one in build()
    // ended with that function.
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    if (!ok) {
        QFile::remove(partial);
        return 1;
    }
    // QFile::rename() does not replace an existing file. The former target is removed only now,
    // once the new one is complete.
    QFile::remove(target);
    return QFile::rename(partial, target) ? 0 : 1;
}
