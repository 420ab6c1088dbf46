#include "lots/LotRows.h"

#include "database/Database.h"
#include "lots/DueDateRule.h"
#include "lots/TypedAmount.h"

namespace zel {

namespace {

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

std::optional<Centavos> LotRows::sum() const
{
    return sumOf({}, {});
}

std::optional<Centavos> LotRows::sumWithout(qint64 id) const
{
    return sumOf(QStringLiteral(" AND RM_Id <> ?"), {id});
}

std::optional<Centavos> LotRows::sumOf(const QString &extra, const QVariantList &values) const
{
    const QString cents = QStringLiteral("CAST(ROUND(RM_Vlr_Debito * 100) AS INTEGER)");
    const QString rows = QStringLiteral(" FROM ZEL_Remessas") + kLot + extra;
    const auto scalar = [&](const QString &sql) {
        QSqlQuery query = Database::prepare(m_db, sql);
        const QVariantList bound = QVariantList{m_company, m_lot} + values;
        for (int position = 0; position < bound.size(); ++position)
            query.bindValue(position, bound[position]);
        Database::run(query);
        return query.next() ? query.value(0) : QVariant();
    };
    // The engine's exact sum fails past 64 bits: its inexact one tells first.
    constexpr double kPastAnyTotal = 1e18;
    if (scalar(QStringLiteral("SELECT TOTAL(") + cents + u')' + rows).toDouble() > kPastAnyTotal)
        return std::nullopt;
    return Centavos(
        scalar(QStringLiteral("SELECT COALESCE(SUM(") + cents + QStringLiteral("), 0)") + rows).toLongLong());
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
    QSqlQuery query = Database::exec(
        m_db,
        QStringLiteral("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Id_Emp, "
                       "RM_Cod_Movimento, RM_Dta_Criacao, RM_Hra_Criacao) "
                       "SELECT ?, ?, CL_Cta_Corrente, COALESCE(CL_Id_Emp, ''), ?, ?, ? FROM ZEL_Clientes "
                       "WHERE CL_Cta_Corrente = ?"),
        {m_company, m_lot, movement, now.date().toString(QStringLiteral("yyyy-MM-dd")),
         now.time().toString(QStringLiteral("HH:mm:ss")), account});
    return query.numRowsAffected() > 0 ? query.lastInsertId().toLongLong() : -1;
}

qint64 LotRows::removeGroup(const QVariant &created, const QVariant &movement)
{
    QSqlQuery query = Database::exec(m_db,
                                     QStringLiteral("DELETE FROM ZEL_Remessas") + kLot
                                         + QStringLiteral(" AND RM_Dta_Criacao IS ? AND RM_Cod_Movimento IS ?"),
                                     {m_company, m_lot, created, movement});
    return query.numRowsAffected();
}

} // namespace zel
