/*
 * Draws the pieces that banded reports have in common and holds the query for one debit row. Each
 * function takes absolute left positions and the top of its band, and leaves its last font set on
 * the surface, which the order of calls here relies on. The columns of kDebitRow are meant for
 * drawDebit(), which reads them by position.
 */
#include "reports/BandedReportParts.h"

#include "reports/DrawingSurface.h"
#include "reports/ReportNumbers.h"

namespace zel::BandedReportParts {

namespace {

const QString kArial = QStringLiteral("Arial");

} // namespace

// The order of the columns is fixed by drawDebit(). The join is an inner one, so a debit whose
// account has no client yields no row.
const QString kDebitRow =
    QStringLiteral("SELECT C.CL_Nome, C.CL_Cta_Corrente, R.RM_Dta_Vencimento, R.RM_Vlr_Debito FROM ZEL_Remessas R"
                   " JOIN ZEL_Clientes C ON C.CL_Cta_Corrente = R.RM_Cta_Corrente WHERE R.RM_Id = ?");

void label(DrawingSurface &surface, int left, int top, int width, const QString &text)
{
    surface.setFont(kArial, 9.75, true);
    surface.drawTextInBox(left, top, width, TextAlign::Left, text);
}

void field(DrawingSurface &surface, int left, int top, int width, const QString &text, TextAlign align)
{
    surface.setFont(kArial, 9.75, false);
    surface.drawTextInBox(left, top, width, align, text);
}

void drawDebit(DrawingSurface &surface, int top, const QVariantList &columns)
{
    // A shorter list, such as an empty one, draws nothing instead of indexing past its end.
    if (columns.size() < 4)
        return;
    surface.setFont(kArial, 8.25, false);
    surface.drawTextInBox(283, top, 2760, TextAlign::LeftElided, columns[0].toString());
    surface.drawTextInBox(3260, top, 1440, TextAlign::Left, columns[1].toString());
    surface.drawTextInBox(5386, top, 1440, TextAlign::Left, columns[2].toString());
    const auto amount = Centavos::fromReais(columns[3]);
    // A value that fromReais() can't turn into an amount leaves its box blank.
    surface.drawTextInBox(7229, top, 1440, TextAlign::Right, amount ? ReportNumbers::amount(*amount) : QString());
}

void drawCompanyTotals(DrawingSurface &surface, int top, qint64 rows, Centavos total, int ruleWidth)
{
    label(surface, 2623, top + 142, 2280, QStringLiteral("Total da Remessa:"));
    // label() has left the bold font set, so the regular one must be chosen again before the
    // figures.
    surface.setFont(kArial, 9.75, false);
    surface.drawTextInBox(4819, top + 142, 570, TextAlign::Right, ReportNumbers::count(rows));
    surface.drawTextInBox(5457, top + 142, 990, TextAlign::Left, QStringLiteral("Título(s)"));
    surface.drawTextInBox(6520, top + 142, 2145, TextAlign::Right, ReportNumbers::amount(total));
    surface.drawLine(2623, top + 425, 2623 + ruleWidth, top + 425);
}

void drawColumnTitles(DrawingSurface &surface, int top, int ruleTop, int ruleWidth)
{
    label(surface, 283, top, 1140, QStringLiteral("Cliente"));
    label(surface, 3119, top, 1980, QStringLiteral("Conta Corrente"));
    label(surface, 5245, top, 1620, QStringLiteral("Vencimento"));
    // Drawn directly because label() aligns left only; the bold font is still set from the label
    // before.
    surface.drawTextInBox(6945, top - 1, 1770, TextAlign::Right, QStringLiteral("Valor do Débito"));
    surface.drawLine(213, ruleTop, 213 + ruleWidth, ruleTop);
}

} // namespace zel::BandedReportParts
