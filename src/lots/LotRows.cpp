/*
 * Holds the SQL for one lot's rows in ZEL_Remessas, with company and lot bound in each statement.
 * Counting and changes work on the debit rows themselves, while the lot's sum comes from the group
 * totals in ZEL_Lotes. No method opens a transaction, so a caller that needs several steps to
 * stand together must open one.
 */
#include "lots/LotRows.h"

#include "database/Database.h"
#include "lots/DueDateRule.h"
#include "lots/TypedAmount.h"

namespace zel {

namespace {

// Placeholders are bound by position: company, then lot. An UPDATE binds its new value before
// these two, and added conditions bind theirs after.
const QString kLot = QStringLiteral(" WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ?");

} // namespace

LotRows::LotRows(QSqlDatabase db, int16_t company, qint32 lot)
    : m_db(std::move(db))
    , m_company(company)
    , m_lot(lot)
{
}

qint64 LotRows::count() const
{
    return Database::scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas") + kLot, {m_company, m_lot})
        .toLongLong();
}

// From the totals the triggers keep per group of the lot (ZEL_Lotes), a few
// rows instead of every debit of the lot.
std::optional<Centavos> LotRows::sum() const
{
    const QString groups = QStringLiteral(" FROM ZEL_Lotes WHERE LT_Cod_Emp = ? AND LT_NSA_Rem = ?");
    // The engine's exact sum fails past 64 bits: its inexact one tells first.
    constexpr double kPastAnyTotal = 1e18;
    // TOTAL adds in floating point and cannot overflow. The limit of 1e18 lies well below the
    // 64-bit maximum of about 9.22e18, so a sum that passes here fits the exact SUM below.
    if (Database::scalar(m_db, QStringLiteral("SELECT TOTAL(LT_Total)") + groups, {m_company, m_lot}).toDouble()
        > kPastAnyTotal)
        return std::nullopt;
    // COALESCE turns the null sum of a lot without groups into 0, so an empty lot has a total of
    // zero, not a missing one.
    return Centavos(
        Database::scalar(m_db, QStringLiteral("SELECT COALESCE(SUM(LT_Total), 0)") + groups, {m_company, m_lot})
            .toLongLong());
}

std::optional<Centavos> LotRows::sumWithout(qint64 id) const
{
    const std::optional<Centavos> all = sum();
    // The stored value becomes centavos as 12.34 gives 1234. ROUND is needed because 0.29 * 100 is
    // slightly under 29 in floating point and the CAST alone would cut it to 28. A row without a
    // value, or an id outside this lot, counts as 0.
    const qint64 own = Database::scalar(m_db,
                                        QStringLiteral("SELECT COALESCE(CAST(ROUND(RM_Vlr_Debito * 100) AS INTEGER), "
                                                       "0) FROM ZEL_Remessas")
                                            + kLot + QStringLiteral(" AND RM_Id = ?"),
                                        {m_company, m_lot, id})
                           .toLongLong();
    qint64 others = 0;
    // The built-in writes the difference to others and returns true on overflow, so others is used
    // only when the subtraction held.
    if (!all || __builtin_sub_overflow(all->value(), own, &others))
        return std::nullopt;
    return Centavos(others);
}

void LotRows::setValue(Centavos amount)
{
    Database::exec(m_db, QStringLiteral("UPDATE ZEL_Remessas SET RM_Vlr_Debito = ?") + kLot,
                   {TypedAmount::stored(amount), m_company, m_lot});
}

void LotRows::setDueDate(const QDate &date)
{
    Database::exec(m_db, QStringLiteral("UPDATE ZEL_Remessas SET RM_Dta_Vencimento = ?") + kLot,
                   {DueDateRule::stored(date), m_company, m_lot});
}

bool LotRows::removeRow(qint64 id)
{
    QSqlQuery query =
        Database::exec(m_db, QStringLiteral("DELETE FROM ZEL_Remessas") + kLot + QStringLiteral(" AND RM_Id = ?"),
                       {m_company, m_lot, id});
    return query.numRowsAffected() > 0;
}

qint64 LotRows::addClient(const QString &account, int16_t movement, const QDateTime &now)
{
    // The values come from a SELECT on the client, so an unknown account inserts no row and raises
    // no error.
    QSqlQuery query = Database::exec(
        m_db,
        QStringLiteral("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Id_Emp, "
                       "RM_Cod_Movimento, RM_Dta_Criacao, RM_Hra_Criacao) "
                       "SELECT ?, ?, CL_Cta_Corrente, COALESCE(CL_Id_Emp, ''), ?, ?, ? FROM ZEL_Clientes "
                       "WHERE CL_Cta_Corrente = ?"),
        {m_company, m_lot, movement, now.date().toString(QStringLiteral("yyyy-MM-dd")),
         now.time().toString(QStringLiteral("HH:mm:ss")), account});
    // The id is read only after a real insert; otherwise it could belong to an earlier one on the
    // connection.
    return query.numRowsAffected() > 0 ? query.lastInsertId().toLongLong() : -1;
}

qint64 LotRows::removeGroup(const QVariant &created, const QVariant &movement)
{
    // IS lets a null day or movement match rows that hold null, so such a group can be deleted
    // too.
    QSqlQuery query = Database::exec(m_db,
                                     QStringLiteral("DELETE FROM ZEL_Remessas") + kLot
                                         + QStringLiteral(" AND RM_Dta_Criacao IS ? AND RM_Cod_Movimento IS ?"),
                                     {m_company, m_lot, created, movement});
    return query.numRowsAffected();
}

} // namespace zel
