#include "database/DatabaseCheck.h"

#include "database/Database.h"
#include "database/ScopedConnection.h"

#include <QFileInfo>

namespace zel {

namespace {

const QString kConnection = QStringLiteral("zel-check");

QList<SqlError> reportedProblems(const QSqlDatabase &db, DatabaseCheck::Depth depth)
{
    QList<SqlError> problems;
    QSqlQuery rows = Database::exec(db,
                                    depth == DatabaseCheck::Depth::Full ? QStringLiteral("PRAGMA integrity_check")
                                                                        : QStringLiteral("PRAGMA quick_check"));
    // The engine may report several problems in one row, one per line, under
    // a heading that names the database.
    while (rows.next()) {
        const QString row = rows.value(0).toString();
        if (row == QLatin1String("ok"))
            continue;
        for (const QString &line : row.split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1String("*** in database")))
                problems.append(SqlError(DatabaseCheck::kCorruptNumber, line));
        }
    }
    return problems;
}

// A sound file without the delivered tables (an empty file, another
// program's database) is no usable database either; nothing may be added
// to it.
QList<SqlError> missingBaseTables(const QSqlDatabase &db)
{
    QList<SqlError> problems;
    QSqlQuery table = Database::prepare(
        db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    for (const char *name : {"ZEL_Empresa", "ZEL_Clientes", "ZEL_Remessas", "ZEL_Cod_Retorno"}) {
        Database::run(table, {QLatin1String(name)});
        if (!table.next())
            problems.append(SqlError(QStringLiteral("1"), QStringLiteral("no such table: ") + QLatin1String(name)));
        table.finish();
    }
    return problems;
}

} // namespace

bool DatabaseCheck::isBusy(const QList<SqlError> &problems)
{
    // The engine's codes for a file locked by another connection.
    const QStringList busy{QStringLiteral("5"), QStringLiteral("6")};
    return problems.size() == 1 && busy.contains(problems.first().number());
}

bool DatabaseCheck::isEngineMismatch(const QList<SqlError> &problems)
{
    return problems.size() == 1 && problems.first().number() == Database::kEngineMismatch;
}

QList<SqlError> DatabaseCheck::problems(const QString &file, Depth depth)
{
    const QFileInfo info(file);
    if (info.isFile() && !info.isReadable())
        return {
            SqlError(QStringLiteral("14"), QStringLiteral("sem permissão de leitura do arquivo ") + info.fileName())};
    QList<SqlError> problems;
    try {
        const ScopedConnection connection(file, kConnection);
        problems = reportedProblems(connection.db(), depth);
        if (problems.isEmpty())
            problems = missingBaseTables(connection.db());
    } catch (const SqlError &error) {
        problems = {error};
    }
    return problems;
}

} // namespace zel
