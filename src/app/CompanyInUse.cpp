/*
 * Reads a company's stored row into a value by its code, and words that value for the status bar.
 */
#include "app/CompanyInUse.h"

#include "database/Database.h"

namespace zel {

QString CompanyInUse::status() const
{
    return chosen() ? QString::number(code) + QStringLiteral(" - ") + name : QString();
}

std::optional<CompanyInUse> CompanyInUse::read(const QSqlDatabase &db, int16_t code)
{
    QSqlQuery company = Database::exec(
        db, QStringLiteral("SELECT EM_Sigla, EM_Cod_Convenio, EM_Nome FROM ZEL_Empresa WHERE EM_Codigo = ?"),
        {int(code)});
    if (!company.next())
        return std::nullopt;
    // The values follow the order of the struct's fields, so the SELECT must keep its column
    // order; deleted stays false.
    return CompanyInUse{code, company.value(0).toString(), company.value(1).toString(), company.value(2).toString()};
}

} // namespace zel
