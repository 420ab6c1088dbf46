#include "database/DatabaseCheck.h"

#include "database/Database.h"
#include "database/ScopedConnection.h"

#include <QFile>
#include <QFileInfo>

namespace zel {

namespace {

const QString kConnection = QStringLiteral("zel-check");

QList<SqlError> reportedProblems(const QSqlDatabase &db)
{
    QList<SqlError> problems;
    QSqlQuery rows = Database::exec(db, QStringLiteral("PRAGMA integrity_check"));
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

quint32 bigEndian(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The size the header of a database file gives it, where the header says
// that size is kept up to date; a file cut off (a copy that stopped half-way,
// a full disk) is shorter. A file that is no database is left to the engine,
// which says so.
QList<SqlError> cutOff(const QString &file)
{
    QFile database(file);
    if (!database.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = database.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return {};
    const quint32 pageSize = bigEndian(header, 16, 2) == 1 ? 65536 : bigEndian(header, 16, 2);
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return {};
    const bool sizeKept = bigEndian(header, 24, 4) == bigEndian(header, 92, 4);
    const qint64 expected = qint64(pageSize) * bigEndian(header, 28, 4);
    if (!sizeKept || database.size() >= expected)
        return {};
    return {SqlError(DatabaseCheck::kCorruptNumber,
                     QStringLiteral("o arquivo tem %1 bytes, mas o seu cabeçalho indica %2 bytes")
                         .arg(database.size())
                         .arg(expected))};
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
    QList<SqlError> problems = cutOff(file);
    if (!problems.isEmpty())
        return problems;
    try {
        const ScopedConnection connection(file, kConnection);
        if (depth == Depth::Full)
            problems = reportedProblems(connection.db());
        if (problems.isEmpty())
            problems = missingBaseTables(connection.db());
    } catch (const SqlError &error) {
        problems = {error};
    }
    return problems;
}

} // namespace zel
