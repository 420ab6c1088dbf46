/*
 * Keeps the totals per lot and per account equal to what the debits themselves add up to. Tables,
 * indexes and triggers are defined by one SQL script built into the program: ensure() compares it
 * with what the database stores and makes again what differs, rebuild() only sums again, and
 * inStep() only compares. A job that drops the update triggers has to add its own changes to the
 * totals and make the triggers again before its transaction ends.
 */
#include "database/DebitTotals.h"

#include "database/Database.h"
#include "database/SqlError.h"
#include "database/SqlScript.h"
#include "database/SqliteStatement.h"
#include "database/Transaction.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>

namespace zel {

namespace {

// One object of the delivered definition: its kind, name and statement.
struct Definition {
    // Lower case, as ensure() compares it with "table" and "index" and puts it into DROP.
    QString type;
    QString name;
    QString sql;
};

QList<Definition> definitions()
{
    QFile file(QStringLiteral(":/database/zel_totals.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw SqlError(QStringLiteral("1"), QStringLiteral("definição dos totais ausente do programa"));
    // A statement starting "CREATE UNIQUE INDEX X" gives the type "index" and the name X; one that
    // does not fit the pattern stops the whole reading with an error.
    static const QRegularExpression head(QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?(TABLE|INDEX|TRIGGER)\\s+(\\w+)"));
    QList<Definition> found;
    for (const QString &sql : SqlScript::statements(QString::fromUtf8(file.readAll()))) {
        const QRegularExpressionMatch match = head.match(sql);
        if (!match.hasMatch())
            throw SqlError(QStringLiteral("1"), QStringLiteral("definição dos totais inválida: ") + sql);
        found.append({match.captured(1).toLower(), match.captured(2), sql});
    }
    return found;
}

// The triggers that an update of a debit runs.
QList<Definition> updateTriggers()
{
    // Triggers for inserts and deletes do not match and so stay in force while the update triggers
    // are dropped.
    static const QRegularExpression onUpdate(QStringLiteral("^CREATE\\s+TRIGGER\\s+\\w+\\s+AFTER\\s+UPDATE\\b"));
    QList<Definition> found = definitions();
    found.removeIf([](const Definition &definition) { return !onUpdate.match(definition.sql).hasMatch(); });
    return found;
}

// Refuses to change the triggers outside a transaction, where nothing would
// bring them back.
void requireTransaction(const QSqlDatabase &db)
{
    // SQLite is in autocommit mode exactly when no transaction is open.
    if (sqlite3_get_autocommit(SqliteStatement::engineOf(db)))
        throw SqlError(QStringLiteral("1"), QStringLiteral("os gatilhos dos totais só mudam dentro de uma transação"));
}

// The statement the file holds for each of its objects, by lower-case name.
QHash<QString, QString> storedSql(const QSqlDatabase &db)
{
    QHash<QString, QString> stored;
    QSqlQuery rows = Database::exec(db, QStringLiteral("SELECT name, sql FROM sqlite_master"));
    while (rows.next())
        stored.insert(rows.value(0).toString().toLower(), rows.value(1).toString());
    return stored;
}

const QString kLotKey = QStringLiteral("RM_Cod_Emp, RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento");
// Each debit is rounded to whole centavos before summing, so 10.25 adds 1025 and the sum stays an
// integer. COALESCE gives 0 for a group whose values are all null.
const QString kCentavos = QStringLiteral("COALESCE(SUM(CAST(ROUND(RM_Vlr_Debito * 100) AS INTEGER)), 0)");
const QString kLotSums = QStringLiteral("COUNT(*), COUNT(RM_Vlr_Debito), ") + kCentavos
    + QStringLiteral(", COUNT(CASE WHEN RM_Cod_Retorno IS NOT NULL AND RM_Cod_Retorno <> '' THEN 1 END) "
                     "FROM ZEL_Remessas GROUP BY ")
    + kLotKey;
const QString kAccountSums = QStringLiteral("COUNT(*), COUNT(RM_Vlr_Debito), ") + kCentavos
    + QStringLiteral(" FROM ZEL_Remessas WHERE RM_Cod_Retorno IS NOT NULL AND "
                     "RM_Cod_Retorno <> '' AND RM_Cod_Retorno <> '1' GROUP BY RM_Cta_Corrente");

// The INSERTs name no columns, so the order of the selected ones must follow the table
// definitions. Callers wrap this in a transaction, or a failure could leave the totals empty.
void sumAgain(const QSqlDatabase &db)
{
    Database::exec(db, QStringLiteral("DELETE FROM ZEL_Lotes"));
    Database::exec(db, QStringLiteral("INSERT INTO ZEL_Lotes SELECT ") + kLotKey + QStringLiteral(", ") + kLotSums);
    Database::exec(db, QStringLiteral("DELETE FROM ZEL_Totais_Conta"));
    Database::exec(db, QStringLiteral("INSERT INTO ZEL_Totais_Conta SELECT RM_Cta_Corrente, ") + kAccountSums);
}

// One pass over the debits: every row must be once among the kept totals
// (side 1) and once among the sums (side 2).
bool differ(const QSqlDatabase &db, const QString &kept, const QString &summed, int columns)
{
    QStringList positions;
    for (int column = 1; column <= columns; ++column)
        positions << QString::number(column);
    // A matching row counts 2 with sides 1 + 2 = 3. A row on one side only counts 1, and one kept
    // twice counts 2 but sums to 2, which is why both tests are needed.
    const QString query =
        QStringLiteral("SELECT EXISTS (SELECT * FROM (SELECT *, 1 AS Lado FROM (%1) UNION ALL SELECT *, 2 FROM (%2)) "
                       "GROUP BY %3 HAVING COUNT(*) <> 2 OR SUM(Lado) <> 3)");
    return Database::scalar(db, query.arg(kept, summed, positions.join(u", "))).toBool();
}

} // namespace

// quote() turns keys into SQL literals, so a null key, the number 1 and the text '1' remain
// distinct. Columns must stand in the same order as in summedLots(), since UNION ALL pairs them by
// position.
QString DebitTotals::keptLots()
{
    return QStringLiteral("SELECT quote(LT_Cod_Emp), quote(LT_NSA_Rem), quote(LT_Dta_Criacao), "
                          "quote(LT_Cod_Movimento), LT_Debitos, LT_Valores, LT_Total, LT_Respondidos FROM ZEL_Lotes");
}

QString DebitTotals::summedLots()
{
    return QStringLiteral("SELECT quote(RM_Cod_Emp), quote(RM_NSA_Rem), quote(RM_Dta_Criacao), "
                          "quote(RM_Cod_Movimento), ")
        + kLotSums;
}

QString DebitTotals::keptAccounts()
{
    return QStringLiteral("SELECT quote(TC_Cta_Corrente), TC_Debitos, TC_Valores, TC_Total FROM ZEL_Totais_Conta");
}

QString DebitTotals::summedAccounts()
{
    return QStringLiteral("SELECT quote(RM_Cta_Corrente), ") + kAccountSums;
}

// Intact also covers the case where only indexes were made again. Created means that a table was
// absent before; Rebuilt means that the totals were summed again with no table absent.
DebitTotals::State DebitTotals::ensure(const QSqlDatabase &db)
{
    const QList<Definition> wanted = definitions();
    const QHash<QString, QString> stored = storedSql(db);
    QList<Definition> missing;
    bool tableMissing = false;
    bool tablesExisted = true;
    for (const Definition &definition : wanted) {
        // The texts must be identical, so an object with an outdated definition is replaced just
        // like an absent one.
        if (stored.value(definition.name.toLower()) == definition.sql)
            continue;
        missing.append(definition);
        tableMissing = tableMissing || definition.type == QLatin1String("table");
    }
    if (missing.isEmpty())
        return State::Intact;
    // A table made again loses its indexes: every object is then made again.
    if (tableMissing)
        missing = wanted;
    Transaction transaction(db);
    bool resum = false;
    for (const Definition &definition : missing) {
        const bool exists = stored.contains(definition.name.toLower());
        if (definition.type == QLatin1String("table"))
            tablesExisted = tablesExisted && exists;
        // `stored` was read before the drops, and dropping a table takes its indexes along, so the
        // object may already be gone.
        if (exists)
            Database::exec(db, QStringLiteral("DROP %1 IF EXISTS %2").arg(definition.type, definition.name));
        // While a trigger was absent or different, debits may have changed without being counted;
        // an index alone does not affect the sums.
        resum = resum || definition.type != QLatin1String("index");
    }
    for (const Definition &definition : missing)
        Database::exec(db, definition.sql);
    if (resum)
        sumAgain(db);
    transaction.commit();
    if (!resum)
        return State::Intact;
    return tablesExisted ? State::Rebuilt : State::Created;
}

bool DebitTotals::inStep(const QSqlDatabase &db)
{
    // Lots compare four keys and four sums, accounts one key and three sums.
    return !differ(db, keptLots(), summedLots(), 8) && !differ(db, keptAccounts(), summedAccounts(), 4);
}

void DebitTotals::dropUpdateTriggers(const QSqlDatabase &db)
{
    requireTransaction(db);
    for (const Definition &trigger : updateTriggers())
        Database::exec(db, QStringLiteral("DROP TRIGGER IF EXISTS ") + trigger.name);
}

void DebitTotals::remakeUpdateTriggers(const QSqlDatabase &db)
{
    requireTransaction(db);
    // A plain CREATE, so a trigger that still exists makes this throw: dropUpdateTriggers() comes
    // first.
    for (const Definition &trigger : updateTriggers())
        Database::exec(db, trigger.sql);
}

void DebitTotals::rebuild(const QSqlDatabase &db)
{
    // Emptying and refilling are committed together, so a failure keeps the earlier totals.
    Transaction transaction(db);
    sumAgain(db);
    transaction.commit();
}

} // namespace zel
