#pragma once

#include "reports/DrawingSurface.h"
#include "reports/OrderedRows.h"

#include "base/Centavos.h"

#include <QString>

namespace zel {

// Bands and queries the borderô and the critiques share.
namespace BandedReportParts {

// The columns of one debit row by its RM_Id: client name, account, due date, value.
extern const QString kDebitRow;
// The answers S that the returns T gave to the debits R: each return's own,
// also when a later return answered the same debits.
inline constexpr char kReturnAnswers[] = " FROM ZEL_Respostas S JOIN ZEL_Retornos T ON T.RT_Id = S.RS_Retorno"
                                         " JOIN ZEL_Remessas R ON R.RM_Id = S.RS_Id_Remessa";
// The condition on them that picks one return's answers: company, sequence
// number and the name the return is kept by (in any letter case) are bound
// in that order, so that two agreements' returns of one number are never mixed.
inline constexpr char kChosenReturn[] =
    " WHERE T.RT_Cod_Emp = ? AND S.RS_NSA_Ret = ? AND T.RT_Nm_Arq_Proc = ? COLLATE NOCASE";

// A label in bold 9.75 Arial, or a field in regular 9.75, in its box; a
// name's field is LeftElided.
void label(DrawingSurface &surface, int left, int top, int width, const QString &text);
void field(DrawingSurface &surface, int left, int top, int width, const QString &text,
           TextAlign align = TextAlign::Left);

// A debit row of kDebitRow in 8.25: name, account, due date, value right-aligned.
void drawDebit(DrawingSurface &surface, int top, const QVariantList &columns);

// The company footer: "Total da Remessa:", the count, "Título(s)", the sum
// and a rule of `ruleWidth` under them.
void drawCompanyTotals(DrawingSurface &surface, int top, qint64 rows, Centavos total, int ruleWidth);

// The column titles over the debit rows, with their tops at `top` (the
// value's title one twip higher), and a full rule at `ruleTop`.
void drawColumnTitles(DrawingSurface &surface, int top, int ruleTop, int ruleWidth);

} // namespace BandedReportParts

} // namespace zel
