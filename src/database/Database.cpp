#include "database/Database.h"

#include "database/SqlError.h"

#include <QFileInfo>
#include <QSqlError>
#include <optional>
#include <sqlite3.h>

namespace zel {

namespace {

// The long loops run their statements on the connection's engine through the
// library this program is linked with: the driver and the program must use
// one and the same engine, or each would work on the file in its own way.
std::optional<SqlError> engineMismatch(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT sqlite_version()")) || !query.next())
        return SqlError(query.lastError());
    const QString driver = query.value(0).toString();
    const QString program = QString::fromLatin1(sqlite3_libversion());
    if (driver == program)
        return std::nullopt;
    return SqlError(Database::kEngineMismatch,
                    QStringLiteral("O driver de banco de dados QSQLITE usa o SQLite ") + driver
                        + QStringLiteral(", mas o programa foi construído com o SQLite ") + program
                        + QStringLiteral(". Os dois precisam ser a mesma biblioteca do sistema: "
                                         "instale o driver e o programa para a mesma versão do SQLite."));
}

} // namespace

QSqlDatabase Database::open(const QString &file, const QString &connectionName)
{
    close(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(file);
    // Never let the driver create a missing file: the database is delivered.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!QFileInfo(file).isFile()) {
        const SqlError missing(QStringLiteral("3044"),
                               QStringLiteral("Arquivo de banco de dados não encontrado: ") + file);
        QSqlDatabase::removeDatabase(connectionName);
        throw missing;
    }
    if (!db.open()) {
        const SqlError failure(db.lastError());
        db = {};
        QSqlDatabase::removeDatabase(connectionName);
        throw failure;
    }
    std::optional<SqlError> failure = engineMismatch(db);
    // EXTRA also syncs the folder once the journal is removed: without it a
    // power cut can bring the journal back, and the last commit is rolled back.
    for (const char *pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=EXTRA"}) {
        QSqlQuery pragmas(db);
        if (!failure && !pragmas.exec(QString::fromLatin1(pragma)))
            failure = SqlError(pragmas.lastError());
    }
    if (failure) {
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(connectionName);
        throw *failure;
    }
    return db;
}

void Database::close(const QString &connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QSqlQuery Database::prepare(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SqlError(query.lastError(), sql);
    return query;
}

void Database::run(QSqlQuery &query, std::initializer_list<QVariant> values)
{
    int position = 0;
    for (const QVariant &value : values)
        query.bindValue(position++, value);
    if (!query.exec())
        throw SqlError(query.lastError(), query.lastQuery());
}

QSqlQuery Database::exec(const QSqlDatabase &db, const QString &sql, std::initializer_list<QVariant> values)
{
    QSqlQuery query = prepare(db, sql);
    run(query, values);
    return query;
}

QVariant Database::scalar(const QSqlDatabase &db, const QString &sql, std::initializer_list<QVariant> values)
{
    QSqlQuery query = exec(db, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

} // namespace zel
