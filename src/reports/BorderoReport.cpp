/*
 * Lists one company's debits in one lot, in client-name order, with their count and sum at the
 * end. The constructor does the reading that fixes the page count: it checks that the company has
 * debits, opens the ordered rows and hands their number to the band layout. drawPage then asks the
 * layout which bands fall on a page and draws them at the tops it gives, fetching a debit by its
 * row number. The heights given to the layout and the offsets used in drawing must agree, or bands
 * overlap.
 */
#include "reports/BorderoReport.h"

#include "reports/BandedReportParts.h"

#include "app/AppContext.h"
#include "database/Database.h"

namespace zel {

namespace {

// The lot's debits of registered clients in print order: the engine sorts
// them, or, from the head query, reads them in the clients' name order.
const QString kDebits = QStringLiteral(" JOIN ZEL_Clientes C ON C.CL_Cta_Corrente = R.RM_Cta_Corrente"
                                       " WHERE R.RM_Cod_Emp = ? AND R.RM_NSA_Rem = ?");
// The row id comes last so that several debits of one account keep a fixed order. The head query
// and the keys query share this text, so both number the rows alike.
const QString kOrder = QStringLiteral(" ORDER BY C.CL_Nome_Ordem, C.CL_Cta_Corrente, R.RM_Id");
const QString kKeys =
    QStringLiteral("SELECT R.RM_Id, R.RM_Cod_Emp, R.RM_Vlr_Debito FROM ZEL_Remessas R") + kDebits + kOrder;
// In SQLite a CROSS JOIN keeps the left table as the outer loop, so the clients lead and their
// name order can serve as the order of the result.
const QString kHead = QStringLiteral("SELECT R.RM_Id FROM ZEL_Clientes C CROSS JOIN ZEL_Remessas R"
                                     " ON R.RM_Cta_Corrente = C.CL_Cta_Corrente"
                                     " WHERE R.RM_Cod_Emp = ? AND R.RM_NSA_Rem = ?")
    + kOrder;
// Counts with the same client join as the keys, so debits of unregistered clients, which kLotSize
// includes, stay out of the row count.
const QString kListed = QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas R") + kDebits;
const QString kLotSize = QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ?");
const QString kClients = QStringLiteral("SELECT COUNT(*) FROM ZEL_Clientes");
// The company heads the borderô when it has any debit in the lot, registered client or not.
const QString kCompanyHasDebits =
    QStringLiteral("SELECT EXISTS (SELECT 1 FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ?)");

// A long lot is read on demand from the head query, so that its first page
// needs no sort of the whole lot; it must hold a fair share of the clients,
// or the head query would pass over many clients for each debit.
constexpr qint64 kOnDemandFrom = 20000;
constexpr qint64 kClientsPerDebit = 64;

OrderedRows lotRows(const AppContext &context, int16_t company, qint64 lot)
{
    const QSqlDatabase db = context.database();
    const qint64 debits = Database::scalar(db, kLotSize, {company, lot}).toLongLong();
    // A lot of 20000 debits is read on demand as long as there are at most 20000 * 64 = 1280000
    // clients; one of 19999 takes the sorted keys whatever the number of clients.
    if (debits >= kOnDemandFrom && debits * kClientsPerDebit >= Database::scalar(db, kClients).toLongLong())
        return OrderedRows(db, kHead, kKeys, {company, lot}, BandedReportParts::kDebitRow,
                           Database::scalar(db, kListed, {company, lot}).toLongLong());
    return OrderedRows(db, kKeys, {company, lot}, BandedReportParts::kDebitRow);
}

BandLayout::Heights heights()
{
    BandLayout::Heights h;
    h.page = BandedHeaderBlock::kPageHeight;
    h.reportHeader = 1155;
    h.laterPageTop = BandedHeaderBlock::kPageLineHeight;
    h.pageHeader = 6;
    h.detail = 285;
    h.groupHeader = {1854};
    h.groupFooter = {585};
    return h;
}

BandedHeaderBlock::Geometry geometry()
{
    BandedHeaderBlock::Geometry g;
    g.titleLeft = 2835;
    g.titleWidth = 5250;
    g.ruleRight = 213 + 8574;
    return g;
}

} // namespace

BorderoReport::BorderoReport(const AppContext &context, const CompanyInUse &company, qint64 lot, QString fileName)
    : m_header(kTitle, context.clock().today(), geometry())
    , m_fileName(std::move(fileName))
    , m_lot(lot)
    , m_hasCompany(Database::scalar(context.database(), kCompanyHasDebits, {company.code, lot}).toBool())
    , m_name(company.name)
    , m_agreement(company.agreement)
    , m_rows(lotRows(context, company.code, lot))
    , m_layout(heights())
{
    // The test is on the company's debits, not on the listed rows: a lot whose debits all belong
    // to unregistered clients still opens a group, with zero rows, and does not give the noDebits
    // text.
    if (m_hasCompany) {
        m_layout.beginGroup();
        m_layout.addRows(m_rows.size());
        m_layout.endGroup();
    }
    m_layout.finish();
}

QString BorderoReport::noDebits(qint64 lot)
{
    return QStringLiteral("Lote nº: ") + QString::number(lot)
        + QStringLiteral("\rNão há débitos da empresa neste lote: não há borderô para imprimir.");
}

QString BorderoReport::nothingToShow() const
{
    return m_hasCompany ? QString() : noDebits(m_lot);
}

void BorderoReport::drawPage(int page, DrawingSurface &surface)
{
    // Drawn outside the band loop, in the strip that laterPageTop keeps free above the bands of
    // later pages.
    if (page > 1)
        BandedHeaderBlock::drawPageLine(surface, 0, page, pageCount());
    for (const BandLayout::Placement &band : m_layout.page(page)) {
        switch (band.band) {
        case BandLayout::Band::ReportHeader:
            m_header.draw(surface, band.top, page, pageCount());
            break;
        case BandLayout::Band::GroupHeader:
            drawCompanyHeader(surface, band.top);
            break;
        case BandLayout::Band::Detail:
            drawDetail(surface, band.top, band.row);
            break;
        case BandLayout::Band::GroupFooter:
            drawCompanyFooter(surface, band.top);
            break;
        // The page header band ends here: its height of 6 only leaves a small gap.
        default:
            break;
        }
    }
}

void BorderoReport::drawCompanyHeader(DrawingSurface &surface, int top) const
{
    using namespace BandedReportParts;
    label(surface, 284, top + 71, 1275, QStringLiteral("Empresa:"));
    field(surface, 1346, top + 71, 3045, m_name, TextAlign::LeftElided);
    label(surface, 284, top + 354, 1275, QStringLiteral("Convênio:"));
    field(surface, 1346, top + 354, 3045, m_agreement);
    label(surface, 284, top + 638, 1215, QStringLiteral("Serviço:"));
    field(surface, 1346, top + 638, 3045, QStringLiteral("DÉBITO AUTOMÁTICO"));
    field(surface, 4535, top + 638, 3480, m_fileName);
    label(surface, 283, top + 921, 1065, QStringLiteral("Remessa:"));
    // The titles reach down to top + 1772, within the 1854 given to the group header; a taller
    // heading needs that height raised too.
    drawColumnTitles(surface, top + 1418, top + 1772, 8504);
}

void BorderoReport::drawDetail(DrawingSurface &surface, int top, qint64 row)
{
    BandedReportParts::drawDebit(surface, top, m_rows.row(row));
}

void BorderoReport::drawCompanyFooter(DrawingSurface &surface, int top)
{
    qint64 rows = 0;
    Centavos total;
    for (const OrderedRows::Run &run : m_rows.runs()) {
        rows += run.count;
        (void)total.tryAdd(run.total);
    }
    BandedReportParts::drawCompanyTotals(surface, top, rows, total, 6094);
}

} // namespace zel
