/*
 * Prints one row per client name with the count and sum of its debits, and a grand total after
 * them. The constructor runs the query once, keeps the rows in memory and adds up the grand total
 * on the way, then gives the row count to the band layout. Drawing a page needs no database: it
 * takes the page's bands from the layout and looks up the stored lines by row number.
 */
#include "reports/ClientTotalsReport.h"

#include "reports/BandedReportParts.h"
#include "reports/DrawingSurface.h"
#include "reports/ReportNumbers.h"

#include "app/AppContext.h"
#include "database/Database.h"

namespace zel {

namespace {

const QString kArial = QStringLiteral("Arial");
// Debits the bank answered with a code other than "1", from the totals kept
// per account; clients of one name add up (the groups of the name's sort
// key: names that differ only by blanks around them are one).
const QString kTotals =
    QStringLiteral("SELECT MIN(C.CL_Nome), SUM(T.TC_Debitos), CASE WHEN SUM(T.TC_Valores) > 0 THEN SUM(T.TC_Total) END"
                   " FROM ZEL_Clientes C JOIN ZEL_Totais_Conta T ON T.TC_Cta_Corrente = C.CL_Cta_Corrente"
                   " GROUP BY C.CL_Nome_Ordem ORDER BY C.CL_Nome_Ordem");

// The drawing offsets rely on these heights: the rule under the titles lies at 340 of the page
// header's 400, and the total's text starts at 120 of the report footer's 450.
BandLayout::Heights heights()
{
    BandLayout::Heights h;
    h.page = BandedHeaderBlock::kPageHeight;
    h.reportHeader = 1200;
    h.laterPageTop = BandedHeaderBlock::kPageLineHeight;
    h.pageHeader = 400;
    h.detail = 255;
    h.reportFooter = 450;
    return h;
}

BandedHeaderBlock::Geometry geometry()
{
    BandedHeaderBlock::Geometry g;
    g.titleLeft = 2800;
    g.titleTop = 700;
    g.titleWidth = 5300;
    g.ruleTop = 1134;
    g.ruleRight = 213 + 8652;
    return g;
}

} // namespace

ClientTotalsReport::ClientTotalsReport(const AppContext &context)
    : m_header(kTitle, context.clock().today(), geometry())
    , m_layout(heights())
{
    QSqlQuery totals = Database::exec(context.database(), kTotals);
    while (totals.next()) {
        // The sum is NULL for a name without any amount; toLongLong turns that into 0, so the line
        // keeps its count with a total of zero.
        m_lines.push_back(
            {totals.value(0).toString(), totals.value(1).toLongLong(), Centavos(totals.value(2).toLongLong())});
        // Reads the line just stored, so it has to follow the push_back.
        m_grandTotal.count += m_lines.back().count;
        (void)m_grandTotal.total.tryAdd(m_lines.back().total);
    }
    m_layout.addRows(static_cast<qint64>(m_lines.size()));
    m_layout.finish();
}

void ClientTotalsReport::drawPage(int page, DrawingSurface &surface)
{
    if (page > 1)
        BandedHeaderBlock::drawPageLine(surface, 0, page, pageCount());
    for (const BandLayout::Placement &band : m_layout.page(page)) {
        if (band.band == BandLayout::Band::ReportHeader) {
            m_header.draw(surface, band.top, page, pageCount());
        } else if (band.band == BandLayout::Band::PageHeader) {
            BandedReportParts::label(surface, 0, band.top, 1440, QStringLiteral("Nome"));
            BandedReportParts::label(surface, 4082, band.top, 1245, QStringLiteral("Quantidade"));
            BandedReportParts::label(surface, 8050, band.top, 570, QStringLiteral("Total"));
            surface.drawLine(0, band.top + 340, 8844, band.top + 340);
        } else if (band.band == BandLayout::Band::Detail) {
            // The rows were added to the layout in one go, so its row number is directly the index
            // in m_lines.
            const Line &line = m_lines.at(static_cast<std::size_t>(band.row));
            surface.setFont(kArial, 8.25, false);
            surface.drawTextInBox(0, band.top, 3402, TextAlign::LeftElided, line.name);
            surface.drawTextInBox(4082, band.top, 1020, TextAlign::Right, ReportNumbers::count(line.count));
            surface.drawTextInBox(6236, band.top, 2268, TextAlign::Right, ReportNumbers::amount(line.total));
        } else if (band.band == BandLayout::Band::ReportFooter) {
            surface.drawLine(0, band.top + 60, 8844, band.top + 60);
            BandedReportParts::label(surface, 0, band.top + 120, 3402, kGrandTotal);
            // Uses the same boxes as the detail rows, with right edges at 4082 + 1020 = 5102 and
            // 6236 + 2268 = 8504, so the totals line up under their columns.
            surface.drawTextInBox(4082, band.top + 120, 1020, TextAlign::Right,
                                  ReportNumbers::count(m_grandTotal.count));
            surface.drawTextInBox(6236, band.top + 120, 2268, TextAlign::Right,
                                  ReportNumbers::amount(m_grandTotal.total));
        }
    }
}

} // namespace zel
