/*
 * Lists the registered clients by name with their accounts and closes with their number. The
 * constructor reads the ordered keys and lays out one detail band per key; a client's name and
 * account are fetched by m_rows only when its row is drawn. The size of m_rows feeds both the
 * layout and the printed count, so the two agree.
 */
#include "reports/ClientsReport.h"

#include "reports/BandedReportParts.h"
#include "reports/DrawingSurface.h"
#include "reports/ReportNumbers.h"

#include "app/AppContext.h"

namespace zel {

namespace {

const QString kArial = QStringLiteral("Arial");
// OrderedRows expects an id, a group and an amount from a keys query; the two zeros fill the last
// two, as this listing has neither groups nor sums. The account orders clients of the same name.
const QString kKeys = QStringLiteral("SELECT rowid, 0, 0 FROM ZEL_Clientes ORDER BY CL_Nome_Ordem, CL_Cta_Corrente");
const QString kRow = QStringLiteral("SELECT CL_Nome, CL_Cta_Corrente FROM ZEL_Clientes WHERE rowid = ?");

// The detail height of 315 has to hold the line that drawPage puts at 227 below the top of a row.
BandLayout::Heights heights()
{
    BandLayout::Heights h;
    h.page = BandedHeaderBlock::kPageHeight;
    h.reportHeader = 1200;
    h.laterPageTop = BandedHeaderBlock::kPageLineHeight;
    h.pageHeader = 400;
    h.detail = 315;
    h.reportFooter = 450;
    return h;
}

BandedHeaderBlock::Geometry geometry()
{
    BandedHeaderBlock::Geometry g;
    g.titleLeft = 2800;
    g.titleTop = 700;
    g.titleWidth = 5300;
    g.dateTop = 184;
    g.pageTop = 396;
    g.ruleTop = 1134;
    g.ruleRight = 213 + 8757;
    return g;
}

} // namespace

ClientsReport::ClientsReport(const AppContext &context)
    : m_header(kTitle, context.clock().today(), geometry())
    , m_rows(context.database(), kKeys, {}, kRow)
    , m_layout(heights())
{
    m_layout.addRows(m_rows.size());
    m_layout.finish();
}

void ClientsReport::drawPage(int page, DrawingSurface &surface)
{
    if (page > 1)
        BandedHeaderBlock::drawPageLine(surface, 0, page, pageCount());
    for (const BandLayout::Placement &band : m_layout.page(page)) {
        if (band.band == BandLayout::Band::ReportHeader) {
            m_header.draw(surface, band.top, page, pageCount());
        } else if (band.band == BandLayout::Band::PageHeader) {
            BandedReportParts::label(surface, 0, band.top, 680, QStringLiteral("Nome"));
            BandedReportParts::label(surface, 4535, band.top, 1588, QStringLiteral("Conta Corrente"));
            surface.drawLine(0, band.top + 340, 8957, band.top + 340);
        } else if (band.band == BandLayout::Band::Detail) {
            // QList::value gives an empty QVariant for a column that is absent, so a row that
            // comes back without columns prints blank cells.
            const QVariantList client = m_rows.row(band.row);
            surface.setFont(kArial, 8.25, false);
            surface.drawTextInBox(0, band.top, 3969, TextAlign::LeftElided, client.value(0).toString());
            surface.drawTextInBox(4535, band.top, 1440, TextAlign::Left, client.value(1).toString());
            // An empty ruled line beside the client, ending at 6236 + 2721 = 8957 like the rules
            // of the page header and footer.
            surface.drawLine(6236, band.top + 227, 6236 + 2721, band.top + 227);
        } else if (band.band == BandLayout::Band::ReportFooter) {
            surface.drawLine(0, band.top + 60, 8957, band.top + 60);
            BandedReportParts::label(surface, 0, band.top + 120, 2400, kClientCount);
            BandedReportParts::field(surface, 2400, band.top + 120, 1440, ReportNumbers::count(m_rows.size()));
        }
    }
}

} // namespace zel
