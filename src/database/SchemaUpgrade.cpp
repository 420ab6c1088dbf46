#include "database/SchemaUpgrade.h"

#include "database/Database.h"
#include "database/DebitTotals.h"
#include "database/NameOrder.h"
#include "database/SqlError.h"
#include "database/SqliteStatement.h"
#include "database/Transaction.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace zel {

namespace {

const QString kFinalType = QStringLiteral("VARCHAR(30)");

// Declared type of every column of `table`, by column name.
QHash<QString, QString> columnTypes(const QSqlDatabase &db, const QString &table)
{
    QHash<QString, QString> types;
    QSqlQuery columns = Database::exec(db, QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (columns.next())
        types.insert(columns.value(1).toString(), columns.value(2).toString().remove(u' ').toUpper());
    return types;
}

bool tableExists(const QSqlDatabase &db, const QString &table)
{
    return Database::scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                            {table})
               .toInt()
        > 0;
}

} // namespace

bool SchemaUpgrade::run(const QSqlDatabase &db)
{
    tryStatement(db, QStringLiteral("ALTER TABLE ZEL_Clientes ADD COLUMN CL_Dta_Opcao DATETIME"));
    tryStatement(db, QStringLiteral("ALTER TABLE ZEL_Clientes ADD COLUMN CL_Tp_Opcao SMALLINT"));
    tryStatement(db, QStringLiteral("CREATE TABLE ZEL_Linha (Linha VARCHAR(255))"));
    try {
        if (!returnFileNameIsFinal(db))
            rebuildReturnFileName(db);
    } catch (const SqlError &) {
        // Rolled back whole: the file keeps its former state and values.
    }
    tryStatement(db, QStringLiteral("ALTER TABLE ZEL_Empresa ADD COLUMN EM_Sigla VARCHAR(2)"));
    tryStatement(db, QStringLiteral("CREATE UNIQUE INDEX ID_SIGLA ON ZEL_Empresa (EM_Sigla)"));
    tryStatement(db, QStringLiteral("UPDATE ZEL_Empresa SET EM_Sigla = '' WHERE EM_Sigla IS NULL"));
    // The lot screens look a lot's accounts up: the client picker's NOT EXISTS
    // and the lot's list in account order.
    tryStatement(db,
                 QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Remessas_Lote_Conta ON ZEL_Remessas "
                                "(RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente)"));
    // A return's options and occurrences look a debit up by its account in
    // the company; the account alone is the index's first column.
    tryStatement(db,
                 QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Remessas_Conta_Emp ON ZEL_Remessas "
                                "(RM_Cta_Corrente, RM_Cod_Emp)"));
    tryStatement(db, QStringLiteral("DROP INDEX IF EXISTS IX_Remessas_Conta"));
    try {
        if (!tableExists(db, QStringLiteral("ZEL_Retornos")))
            addReturnHistory(db);
    } catch (const SqlError &) {
        // Rolled back whole: tried again at the next start.
    }
    addNameOrder(db, QStringLiteral("ZEL_Empresa"), QStringLiteral("EM_Nome"), QStringLiteral("EM_Codigo"));
    addNameOrder(db, QStringLiteral("ZEL_Clientes"), QStringLiteral("CL_Nome"), QStringLiteral("CL_Cta_Corrente"));
    // The clients' names sort by their key now.
    tryStatement(db, QStringLiteral("DROP INDEX IF EXISTS IX_Clientes_Nome"));
    return DebitTotals::ensure(db) == DebitTotals::State::Rebuilt;
}

// The tables of the returns applied, as the delivered file has them, filled
// from the answers already stored, in one transaction.
void SchemaUpgrade::addReturnHistory(const QSqlDatabase &db)
{
    QFile tables(QStringLiteral(":/database/zel_returns.sql"));
    if (!tables.open(QIODevice::ReadOnly))
        throw SqlError::ofEngine(1, tables.errorString());
    Transaction transaction(db);
    SqliteStatement::runScript(db, tables.readAll());
    SqliteStatement::runScript(db, kStoredAnswersAsReturns);
    transaction.commit();
}

// The sort key of `nameColumn` and its index, with `key` breaking ties as the
// lists do. Columns computed otherwise than the program computes a searched
// name (left by an earlier version) are made again.
void SchemaUpgrade::addNameOrder(const QSqlDatabase &db, const QString &table, const QString &nameColumn,
                                 const QString &key)
{
    const QStringList additions = NameOrder::addColumns(table, nameColumn);
    const QString tableSql =
        Database::scalar(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
            .toString();
    const QString added = QStringLiteral(" ADD COLUMN ");
    const auto inTable = [&](const QString &addition) {
        return tableSql.contains(QStringView(addition).mid(addition.indexOf(added) + added.size()));
    };
    // IX_Empresa_Nome_Ordem, IX_Clientes_Nome_Ordem.
    const QString index = QStringLiteral("IX_%1_Nome_Ordem").arg(QStringView(table).mid(4));
    if (!std::all_of(additions.cbegin(), additions.cend(), inTable)) {
        tryStatement(db, QStringLiteral("DROP INDEX IF EXISTS ") + index);
        for (const QString &column : {NameOrder::keyOf(nameColumn), NameOrder::capitalsOf(nameColumn)})
            tryStatement(db, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
        for (const QString &addition : additions)
            tryStatement(db, addition);
    }
    tryStatement(db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3, %4)")
                         .arg(index, table, NameOrder::keyOf(nameColumn), key));
}

bool SchemaUpgrade::returnFileNameIsFinal(const QSqlDatabase &db)
{
    const QHash<QString, QString> types = columnTypes(db, QStringLiteral("ZEL_Remessas"));
    return types.value(kReturnFileName) == kFinalType && !types.contains(kSpareReturnFileName);
}

bool SchemaUpgrade::tryStatement(const QSqlDatabase &db, const QString &sql)
{
    try {
        Database::exec(db, sql);
        return true;
    } catch (const SqlError &) {
        return false;
    }
}

// Rebuilds RM_Nm_Arq_Ret as a column of 30 characters through the spare
// column RM_Nm_Arq_Ret2, in one transaction. A spare column left by an
// earlier, interrupted rebuild gives back every value the main column lacks.
void SchemaUpgrade::rebuildReturnFileName(const QSqlDatabase &db)
{
    Transaction transaction(db);
    const QHash<QString, QString> types = columnTypes(db, QStringLiteral("ZEL_Remessas"));
    const auto run = [&db](const QString &sql) { Database::exec(db, sql); };
    if (!types.contains(kReturnFileName))
        run(QStringLiteral("ALTER TABLE ZEL_Remessas ADD COLUMN RM_Nm_Arq_Ret VARCHAR(30)"));
    if (!types.contains(kSpareReturnFileName))
        run(QStringLiteral("ALTER TABLE ZEL_Remessas ADD COLUMN RM_Nm_Arq_Ret2 VARCHAR(30)"));
    run(QStringLiteral("UPDATE ZEL_Remessas SET RM_Nm_Arq_Ret2 = COALESCE(RM_Nm_Arq_Ret, RM_Nm_Arq_Ret2)"));
    run(QStringLiteral("ALTER TABLE ZEL_Remessas DROP COLUMN RM_Nm_Arq_Ret"));
    run(QStringLiteral("ALTER TABLE ZEL_Remessas ADD COLUMN RM_Nm_Arq_Ret VARCHAR(30)"));
    run(QStringLiteral("UPDATE ZEL_Remessas SET RM_Nm_Arq_Ret = RM_Nm_Arq_Ret2"));
    run(QStringLiteral("ALTER TABLE ZEL_Remessas DROP COLUMN RM_Nm_Arq_Ret2"));
    transaction.commit();
}

} // namespace zel
