/*
 * Checks the debits of one lot of the current company before the lot is used, and shows one
 * message that names the lot when a due date or a value is missing. A lot without rows passes.
 */
#include "reports/VerificaRemessa.h"

#include "app/AppContext.h"
#include "database/Database.h"
#include "interchange/Centavos.h"

#include <QDate>

namespace zel {

const QString VerificaRemessa::kNoDueDate = QStringLiteral("Há um ou mais registros sem data de vencimento.");
const QString VerificaRemessa::kNoValue = QStringLiteral("Há um ou mais registros sem valor.");

bool VerificaRemessa::verifica_remessa(AppContext &context, qint64 f_remessa)
{
    QSqlQuery debits = Database::exec(
        context.database(),
        QStringLiteral(
            "SELECT RM_Dta_Vencimento, RM_Vlr_Debito FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ?"),
        {context.state.Empresa_Atual, f_remessa});
    bool dateMissing = false;
    bool valueMissing = false;
    // A missing date ends the reading because its message goes before the one for a missing value.
    // A missing value does not: a later row may still lack its date.
    while (debits.next() && !dateMissing) {
        dateMissing = !QDate::fromString(debits.value(0).toString(), QStringLiteral("dd/MM/yyyy")).isValid();
        valueMissing = valueMissing || !Centavos::fromReais(debits.value(1));
    }
    if (!dateMissing && !valueMissing)
        return true;
    context.messages().error(QStringLiteral("Lote nº: ") + QString::number(f_remessa) + u'\r'
                             + (dateMissing ? kNoDueDate : kNoValue) + u'\r'
                             + QStringLiteral("Por favor, corrija o problema e tente novamente."));
    return false;
}

} // namespace zel
