/*
 * Prints the critique of a return as a banded report with two levels of groups: the company
 * outside, the return codes inside. The constructor reads the company's data and the ordered
 * debits, then goes through the runs of equal codes once, filling m_codes, the company's totals
 * and the layout together. drawPage maps the layout's bands back to that data, by group number for
 * the codes and by row number for the debits, so the order in which groups and rows were added
 * must not change.
 */
#include "reports/CritiqueReport.h"

#include "reports/BandedReportParts.h"
#include "reports/CritiquePreview.h"
#include "reports/DrawingSurface.h"
#include "reports/ReportNumbers.h"

#include "app/AppContext.h"
#include "database/Database.h"

namespace zel {

namespace {

const QString kArial = QStringLiteral("Arial");

// The debits the return answered, by the code it gave each of them.
const QString kKeys = QStringLiteral("SELECT R.RM_Id, S.RS_Cod_Retorno, R.RM_Vlr_Debito")
    + QLatin1String(BandedReportParts::kReturnAnswers)
    + QStringLiteral(" JOIN ZEL_Clientes C ON C.CL_Cta_Corrente = R.RM_Cta_Corrente"
                     " JOIN ZEL_Cod_Retorno K ON K.CR_Codigo = S.RS_Cod_Retorno"
                     " JOIN ZEL_Empresa E ON E.EM_Codigo = R.RM_Cod_Emp")
    + QLatin1String(BandedReportParts::kChosenReturn)
    + QStringLiteral(" ORDER BY S.RS_Cod_Retorno, C.CL_Nome_Ordem, R.RM_Id, S.RS_Id");
// Binds the same three values as kKeys but does not join the clients or the return codes, so the
// company can be found even when no debit is listed. One row is enough, as only the heading's data
// is taken from it.
const QString kCompany = QStringLiteral("SELECT E.EM_Nome, E.EM_Cod_Convenio, T.RT_Nm_Arq_Proc")
    + QLatin1String(BandedReportParts::kReturnAnswers)
    + QStringLiteral(" JOIN ZEL_Empresa E ON E.EM_Codigo = R.RM_Cod_Emp")
    + QLatin1String(BandedReportParts::kChosenReturn) + QStringLiteral(" LIMIT 1");
const QString kDescription = QStringLiteral("SELECT CR_Descricao FROM ZEL_Cod_Retorno WHERE CR_Codigo = ?");

// Of the two group heights the first is the company's, level 0, and the second the code's, level
// 1. There is no report header, so title and column titles sit in the page header, whose 1620 has
// to hold the column titles down to 1560.
BandLayout::Heights heights()
{
    BandLayout::Heights h;
    h.page = BandedHeaderBlock::kPageHeight;
    h.pageHeader = 1620;
    h.detail = 285;
    h.groupHeader = {1275, 450};
    h.groupFooter = {585, 240};
    return h;
}

BandedHeaderBlock::Geometry geometry()
{
    BandedHeaderBlock::Geometry g;
    g.titleLeft = 2764;
    g.titleWidth = 5325;
    g.ruleRight = 213 + 8651;
    return g;
}

} // namespace

CritiqueReport::CritiqueReport(const AppContext &context, int16_t company, qint64 returnNumber,
                               const QString &returnFile)
    : m_header(kTitle, context.clock().today(), geometry())
    , m_detail(context.database(), kKeys, {company, returnNumber, returnFile}, BandedReportParts::kDebitRow)
    , m_layout(heights())
{
    QSqlQuery row = Database::exec(context.database(), kCompany, {company, returnNumber, returnFile});
    // Without an answer for this return no group is opened, and the layout is finished empty.
    if (row.next()) {
        m_companyName = row.value(0).toString();
        m_agreement = row.value(1).toString();
        // The heading shows the file name as stored in the database, not as the caller wrote it.
        m_returnFile = row.value(2).toString();
        QSqlQuery description = Database::prepare(context.database(), kDescription);
        // The company's group stays open around the loop, which is what makes the codes its inner
        // groups.
        m_layout.beginGroup();
        for (const OrderedRows::Run &run : m_detail.runs()) {
            Database::run(description, {run.group});
            CodeGroup group{run.group.toString(), description.next() ? description.value(0).toString() : QString(),
                            run.count, run.total};
            // Releases the result so that the prepared query can be run again for the next code.
            description.finish();
            m_rows += run.count;
            (void)m_total.tryAdd(run.total);
            m_codes.push_back(std::move(group));
            // Opened in the same pass that fills m_codes, so the two stay in step. The company's
            // group counts as 0 and the codes follow from 1: group 2 is m_codes[1], hence the
            // group - 1 in drawPage.
            m_layout.beginGroup();
            m_layout.addRows(run.count);
            m_layout.endGroup();
        }
        m_layout.endGroup();
    }
    m_layout.finish();
}

QString CritiqueReport::nothingToShow() const
{
    // Goes by the listed debits, not by the company found: a return whose answers all lack a
    // registered client or a known code also gives this message.
    return m_detail.size() == 0 ? CritiquePreview::kNoRecords : QString();
}

void CritiqueReport::drawPage(int page, DrawingSurface &surface)
{
    for (const BandLayout::Placement &band : m_layout.page(page)) {
        switch (band.band) {
        case BandLayout::Band::PageHeader:
            drawPageHeader(surface, page);
            break;
        case BandLayout::Band::GroupHeader:
            if (band.level == 0)
                drawCompanyHeader(surface, band.top);
            else
                drawCodeHeader(surface, band.top, m_codes.at(static_cast<std::size_t>(band.group - 1)));
            break;
        case BandLayout::Band::Detail:
            // The row number is used unchanged as the index in m_detail, so it has to run on
            // across the code groups and not restart in each.
            drawDetail(surface, band.top, band.row);
            break;
        case BandLayout::Band::GroupFooter:
            if (band.level == 0)
                drawCompanyFooter(surface, band.top);
            else
                drawCodeFooter(surface, band.top, m_codes.at(static_cast<std::size_t>(band.group - 1)));
            break;
        default:
            break;
        }
    }
}

void CritiqueReport::drawPageHeader(DrawingSurface &surface, int page) const
{
    // Drawn from the top of the page, without regard to the band's own top; the offsets below are
    // page positions too.
    m_header.draw(surface, 0, page, pageCount());
    BandedReportParts::drawColumnTitles(surface, 1206, 1560, 8655);
}

void CritiqueReport::drawCompanyHeader(DrawingSurface &surface, int top) const
{
    using namespace BandedReportParts;
    label(surface, 213, top + 71, 1275, QStringLiteral("Empresa:"));
    field(surface, 1275, top + 71, 3045, m_companyName, TextAlign::LeftElided);
    label(surface, 213, top + 354, 1275, QStringLiteral("Convênio:"));
    field(surface, 1275, top + 354, 3045, m_agreement);
    label(surface, 213, top + 638, 1215, QStringLiteral("Serviço:"));
    field(surface, 1275, top + 638, 3045, QStringLiteral("DÉBITO AUTOMÁTICO"));
    label(surface, 213, top + 921, 1065, QStringLiteral("Retorno:"));
    field(surface, 1275, top + 921, 3045, m_returnFile);
}

void CritiqueReport::drawCodeHeader(DrawingSurface &surface, int top, const CodeGroup &group) const
{
    BandedReportParts::label(surface, 213, top + 71, 354, group.code);
    // A short dash between code and description, from 567 to 709, where the code's box ends at 213
    // + 354 = 567.
    surface.drawLine(567, top + 213, 567 + 142, top + 213);
    BandedReportParts::label(surface, 780, top + 71, 8085, group.description);
}

void CritiqueReport::drawDetail(DrawingSurface &surface, int top, qint64 row)
{
    BandedReportParts::drawDebit(surface, top, m_detail.row(row));
}

void CritiqueReport::drawCodeFooter(DrawingSurface &surface, int top, const CodeGroup &group) const
{
    surface.setFont(kArial, 8.25, false);
    // Count and sum come from the run of the code, so a group split over pages still shows its
    // full totals.
    surface.drawTextInBox(212, top, 480, TextAlign::Right, ReportNumbers::count(group.rows));
    surface.drawTextInBox(780, top, 990, TextAlign::Left, QStringLiteral("Título(s)"));
    surface.drawTextInBox(7228, top, 1440, TextAlign::Right, ReportNumbers::amount(group.total));
}

void CritiqueReport::drawCompanyFooter(DrawingSurface &surface, int top) const
{
    // Uses the totals added up in the constructor, which cover the listed debits of the codes
    // together.
    BandedReportParts::drawCompanyTotals(surface, top, m_rows, m_total, 6236);
}

} // namespace zel
