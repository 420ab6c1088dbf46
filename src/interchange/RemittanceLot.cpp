#include "interchange/RemittanceLot.h"

#include "database/Database.h"
#include "database/SqlError.h"
#include "interchange/FileDates.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zel {

namespace {

// A read that stopped early leaves its error on the query.
void throwIfFailed(const QSqlQuery &query)
{
    if (query.lastError().isValid())
        throw SqlError(query.lastError());
}

} // namespace

RemittanceLot::RemittanceLot(QSqlDatabase db, qint64 company, qint64 lot)
    : m_db(std::move(db))
    , m_company(company)
    , m_lot(lot)
{
}

std::optional<RemittanceLot::Company> RemittanceLot::companyOf(const QString &agreement) const
{
    QSqlQuery query =
        Database::exec(m_db,
                       QStringLiteral("SELECT COALESCE(EM_Cod_Convenio, ''), COALESCE(EM_Nome, '') FROM ZEL_Empresa "
                                      "WHERE COALESCE(EM_Cod_Convenio, '') = ? ORDER BY EM_Codigo LIMIT 1"),
                       {agreement});
    if (!query.next())
        return std::nullopt;
    return Company{query.value(0).toString(), query.value(1).toString()};
}

RemittanceLot::Summary RemittanceLot::summary() const
{
    Summary summary;
    summary.debits = Database::scalar(m_db,
                                      QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas "
                                                     "WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ?"),
                                      {m_company, m_lot})
                         .toLongLong();
    // Each distinct due date is checked once. A value stored as a number of
    // plausible size is an amount; any other value is checked one by one.
    QSqlQuery query =
        Database::exec(m_db,
                       QStringLiteral("SELECT DISTINCT RM_Dta_Vencimento, "
                                      "typeof(RM_Vlr_Debito) IN ('integer', 'real') AND abs(RM_Vlr_Debito) < 1e15, "
                                      "CASE WHEN typeof(RM_Vlr_Debito) IN ('integer', 'real') "
                                      "AND abs(RM_Vlr_Debito) < 1e15 THEN NULL ELSE RM_Vlr_Debito END "
                                      "FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ?"),
                       {m_company, m_lot});
    while (query.next()) {
        if (!FileDates::fromStored(query.value(0).toString()).isValid())
            summary.dueDateMissing = true;
        if (!query.value(1).toBool() && !Centavos::fromReais(query.value(2)))
            summary.valueMissing = true;
    }
    throwIfFailed(query);
    return summary;
}

void RemittanceLot::forEachDebit(const std::function<void(const RemittanceRecords::Debit &)> &each) const
{
    QSqlQuery query =
        Database::exec(m_db,
                       QStringLiteral("SELECT RM_Id, RM_Id_Emp, RM_Cta_Corrente, RM_Dta_Vencimento, RM_Vlr_Debito, "
                                      "RM_CNPJ_CPF, RM_Cod_Movimento FROM ZEL_Remessas "
                                      "WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ? ORDER BY RM_Cta_Corrente, RM_Id"),
                       {m_company, m_lot});
    RemittanceRecords::Debit debit;
    while (query.next()) {
        debit.rowId = query.value(0).toLongLong();
        debit.clientId = query.value(1).toString();
        debit.account = query.value(2).toString();
        debit.dueDate = FileDates::fromStored(query.value(3).toString());
        debit.amount = Centavos::fromReais(query.value(4));
        const QVariant cpfCnpj = query.value(5);
        debit.cpfCnpj = cpfCnpj.isNull() ? std::nullopt : std::optional(cpfCnpj.toString());
        debit.movement = query.value(6).toString();
        each(debit);
    }
    throwIfFailed(query);
}

} // namespace zel
