#include "database/DatabaseCheck.h"

#include "database/Database.h"

#include <QFileInfo>

namespace zel {

namespace {

const QString kConnection = QStringLiteral("zel-check");

QList<SqlError> reportedProblems(const QSqlDatabase &db)
{
    QList<SqlError> problems;
    QSqlQuery rows = Database::exec(db, QStringLiteral("PRAGMA integrity_check"));
    while (rows.next()) {
        const QString row = rows.value(0).toString();
        if (row != QLatin1String("ok"))
            problems.append(SqlError(DatabaseCheck::kCorruptNumber, row));
    }
    return problems;
}

} // namespace

QList<SqlError> DatabaseCheck::problems(const QString &file)
{
    const QFileInfo info(file);
    if (info.isFile() && !info.isReadable())
        return {SqlError(QStringLiteral("14"),
                         QStringLiteral("sem permissão de leitura do arquivo ") + info.fileName())};
    QList<SqlError> problems;
    try {
        const QSqlDatabase db = Database::open(file, kConnection);
        problems = reportedProblems(db);
    } catch (const SqlError &error) {
        problems = {error};
    }
    Database::close(kConnection);
    return problems;
}

} // namespace zel
