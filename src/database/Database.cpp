#include "database/Database.h"

#include "database/SqlError.h"

#include <QFileInfo>
#include <QSqlError>

namespace zel {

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
    QSqlQuery pragmas(db);
    for (const char *pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"}) {
        if (!pragmas.exec(QString::fromLatin1(pragma))) {
            const SqlError failure(pragmas.lastError());
            pragmas = QSqlQuery();
            db.close();
            db = {};
            QSqlDatabase::removeDatabase(connectionName);
            throw failure;
        }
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
        throw SqlError(query.lastError());
    return query;
}

void Database::run(QSqlQuery &query, std::initializer_list<QVariant> values)
{
    int position = 0;
    for (const QVariant &value : values)
        query.bindValue(position++, value);
    if (!query.exec())
        throw SqlError(query.lastError());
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
