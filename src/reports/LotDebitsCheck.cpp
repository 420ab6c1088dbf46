#include "reports/LotDebitsCheck.h"

#include "app/AppContext.h"
#include "base/Centavos.h"
#include "database/Database.h"

#include <QDate>

namespace zel {

const QString LotDebitsCheck::kNoDueDate = QStringLiteral("Há um ou mais registros sem data de vencimento.");
const QString LotDebitsCheck::kNoValue = QStringLiteral("Há um ou mais registros sem valor.");

namespace {

// The lot's distinct due dates, each with the values of its debits that are
// not plainly numbers: a number of reais stored as such is a value, anything
// else (text, nothing, a huge number) is read as the program reads it. One
// row for each date then serves most lots.
const QString kDatesAndOddValues = QStringLiteral("SELECT DISTINCT RM_Dta_Vencimento, CASE WHEN %1 THEN 0 ELSE 1 END, "
                                                  "CASE WHEN %1 THEN NULL ELSE RM_Vlr_Debito END"
                                                  " FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ?")
                                       .arg(QStringLiteral("typeof(RM_Vlr_Debito) IN ('integer', 'real')"
                                                           " AND abs(RM_Vlr_Debito) < 1e15"));

} // namespace

bool LotDebitsCheck::verifica_remessa(AppContext &context, qint64 f_remessa)
{
    QSqlQuery debits = Database::exec(context.database(), kDatesAndOddValues, {context.company().code, f_remessa});
    bool dateMissing = false;
    bool valueMissing = false;
    while (debits.next() && !dateMissing) {
        dateMissing = !QDate::fromString(debits.value(0).toString(), QStringLiteral("dd/MM/yyyy")).isValid();
        valueMissing = valueMissing || (debits.value(1).toInt() == 1 && !Centavos::fromReais(debits.value(2)));
    }
    if (!dateMissing && !valueMissing)
        return true;
    context.messages().error(QStringLiteral("Lote nº: ") + QString::number(f_remessa) + u'\r'
                             + (dateMissing ? kNoDueDate : kNoValue) + u'\r'
                             + QStringLiteral("Por favor, corrija o problema e tente novamente."));
    return false;
}

} // namespace zel
