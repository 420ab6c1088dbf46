#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>

namespace zel {

// Opening SQLite connections the way every part of the program does, and
// running statements that throw SqlError on failure.
class Database {
public:
    // Name of the main connection, open from start-up to exit.
    static inline const QString kMain = QStringLiteral("MainWS");
    // The number of the refusal of a connection whose driver runs another
    // SQLite than the one the program is built with (the engine's "misuse").
    static inline const QString kEngineMismatch = QStringLiteral("21");

    // Opens `file` under `connectionName` with the program's pragmas
    // (rollback journal, full sync, foreign-key-free). Throws SqlError, also
    // when the driver's engine is not the program's (kEngineMismatch).
    static QSqlDatabase open(const QString &file, const QString &connectionName);
    // Closes and removes a connection by name; harmless when absent.
    static void close(const QString &connectionName);

    // Prepares `sql` on `db`; throws SqlError.
    static QSqlQuery prepare(const QSqlDatabase &db, const QString &sql);
    // Binds `values` positionally and runs the prepared `query`; throws SqlError.
    static void run(QSqlQuery &query, std::initializer_list<QVariant> values = {});
    // Prepares, binds and runs in one go; returns the query positioned before its first row.
    static QSqlQuery exec(const QSqlDatabase &db, const QString &sql, std::initializer_list<QVariant> values = {});
    // First column of the first row, or an invalid QVariant.
    static QVariant scalar(const QSqlDatabase &db, const QString &sql, std::initializer_list<QVariant> values = {});
};

} // namespace zel
