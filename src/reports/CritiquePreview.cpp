/*
 * Draws the critique of a return in pages of a fixed number of rows, without a band layout: a
 * page's first row follows from the page number alone. The constructor reads the keys and stores
 * the totals of each return code; drawPage fetches the rows one by one and starts a new group
 * whenever the code changes. The vertical position is handed along: drawHeading returns where the
 * rows begin, and drawGroupFooter takes the current position and returns the one after the footer.
 */
#include "reports/CritiquePreview.h"

#include "reports/BandedReportParts.h"
#include "reports/DrawingSurface.h"
#include "reports/ReportNumbers.h"

#include "app/AppContext.h"

namespace zel {

namespace {

const QString kCourier = QStringLiteral("Courier New");
const QString kJoins = QStringLiteral(" FROM ZEL_Respostas S JOIN ZEL_Remessas R ON R.RM_Id = S.RS_Id_Remessa"
                                      " JOIN ZEL_Cod_Retorno K ON K.CR_Codigo = S.RS_Cod_Retorno"
                                      " JOIN ZEL_Empresa E ON E.EM_Codigo = R.RM_Cod_Emp"
                                      " JOIN ZEL_Clientes C ON C.CL_Cta_Corrente = R.RM_Cta_Corrente");
// Every answer the return gave, in print order: those to debits of
// registered clients under a known code are the critique's rows, the others
// are only counted in their code's totals.
const QString kKeys =
    QStringLiteral("SELECT S.RS_Id, S.RS_Cod_Retorno, R.RM_Vlr_Debito,"
                   " K.CR_Codigo IS NOT NULL AND E.EM_Codigo IS NOT NULL AND C.CL_Cta_Corrente IS NOT NULL")
    + QLatin1String(BandedReportParts::kReturnAnswers)
    + QStringLiteral(" LEFT JOIN ZEL_Cod_Retorno K ON K.CR_Codigo = S.RS_Cod_Retorno"
                     " LEFT JOIN ZEL_Empresa E ON E.EM_Codigo = R.RM_Cod_Emp"
                     " LEFT JOIN ZEL_Clientes C ON C.CL_Cta_Corrente = R.RM_Cta_Corrente")
    + QLatin1String(BandedReportParts::kChosenReturn)
    + QStringLiteral(" ORDER BY S.RS_Cod_Retorno, C.CL_Nome_Ordem, R.RM_Id, S.RS_Id");
// rowAt reads these columns by position, so a change of their order must be made there too.
const QString kRow = QStringLiteral("SELECT S.RS_Cod_Retorno, K.CR_Descricao, C.CL_Nome, E.EM_Nome, E.EM_Cod_Convenio,"
                                    " R.RM_Dta_Vencimento, R.RM_Vlr_Debito, R.RM_Cta_Corrente, R.RM_Cod_Movimento")
    + kJoins + QStringLiteral(" WHERE S.RS_Id = ?");

void rule(DrawingSurface &surface, int y)
{
    surface.drawLine(780, y, 11000, y);
}

} // namespace

// CritiqueReport::nothingToShow returns this text as well, so a change shows in both.
const QString CritiquePreview::kNoRecords = QStringLiteral(
    "Não há registros que atendam\raos parâmentros do arquivo informado... é possível que este arquivo não tenha "
    "sido importado ou a remessa não existe.");

// m_rows binds m_fileName, since Nm_Arquivo has been moved from by then; m_fileName must therefore
// stay declared before m_rows.
CritiquePreview::CritiquePreview(const AppContext &context, int16_t company, qint64 Nr_Remessa, QString Nm_Arquivo)
    : m_header(m_logo, context.clock().today())
    , m_logo(context.programFolder())
    , m_fileName(std::move(Nm_Arquivo))
    , m_rows(context.database(), kKeys, {company, Nr_Remessa, m_fileName}, kRow)
{
    // Takes countAll and totalAll, which include the answers that have no row of their own, so a
    // footer can show more debits than are printed above it.
    for (const OrderedRows::Run &run : m_rows.runs())
        m_totals.insert(run.group.toString(), {run.countAll, run.totalAll});
}

int CritiquePreview::pageCount() const
{
    // Rounds up: 22 rows give 2 pages, 23 give 3. No rows still give 1 page, which drawPage leaves
    // blank.
    const qint64 rows = m_rows.size();
    return std::max(1, static_cast<int>(rows / kRowsPerPage + (rows % kRowsPerPage != 0 ? 1 : 0)));
}

CritiquePreview::Row CritiquePreview::rowAt(qint64 index)
{
    const QVariantList columns = m_rows.row(index);
    const auto amount = Centavos::fromReais(columns.value(6));
    // The values must follow the order of Row's fields. Column 6 is missing from the sequence
    // because it was turned into the amount text, which is empty when fromReais yields nothing.
    // The null test on column 8 is needed because toInt would make a null movement code 0, that of
    // a normal debit.
    return {columns.value(0).toString(),
            columns.value(1).toString(),
            columns.value(2).toString(),
            columns.value(3).toString(),
            columns.value(4).toString(),
            columns.value(5).toString(),
            columns.value(7).toString(),
            amount ? ReportNumbers::amount(*amount) : QString(),
            !columns.value(8).isNull() && columns.value(8).toInt() == 0};
}

void CritiquePreview::drawPage(int page, DrawingSurface &surface)
{
    // Page 3 starts at index 22; a page number below 1 is taken as page 1.
    qint64 index = qint64(std::max(page, 1) - 1) * kRowsPerPage;
    if (index >= m_rows.size())
        return;
    Row row = rowAt(index);
    int line = drawHeading(surface, page, row);
    int drawn = 0;
    bool exhausted = false;
    while (!exhausted) {
        // Copied because row is overwritten in the inner loop, while the footer still needs the
        // code of the group that ended.
        const QString code = row.code;
        while (row.code == code) {
            surface.drawText(780, line + 200, row.name);
            surface.drawText(5350, line + 250, ReportNumbers::rightAligned(row.account, 10));
            surface.drawText(7250, line + 250, row.dueDate);
            surface.drawText(9370, line + 250, ReportNumbers::rightAligned(row.amount, 15));
            line += 250;
            // The page ends after its eleventh row or after the last row of the return. The index
            // is tested before rowAt is called, so no row past the end is asked for.
            if (++drawn == kRowsPerPage || ++index >= m_rows.size()) {
                exhausted = true;
                break;
            }
            row = rowAt(index);
        }
        // Also drawn when the page ends in the middle of a group, so a group that runs over two
        // pages has a footer with the same totals on both.
        line = drawGroupFooter(surface, line, code);
        // The title of the next group is drawn only if one of its rows follows on this page;
        // otherwise the heading of the next page prints it.
        if (!exhausted) {
            surface.setFont(kCourier, 12, true);
            surface.drawText(780, line + 100, row.code + QStringLiteral(" - ") + row.description);
            surface.setFont(kCourier, 9, false);
            line += 200;
        }
    }
}

// The page header; returns the line position of the first row.
int CritiquePreview::drawHeading(DrawingSurface &surface, int page, const Row &first) const
{
    // Chosen by the first row of the page, so the title is decided anew for each page.
    const QString title = first.normalDebit ? QStringLiteral("CRÍTICA DE RETORNO DE DÉBITO NORMAL")
                                            : QStringLiteral("CRÍTICA DE RETORNO DE CANCELAMENTO");
    m_header.draw(surface, page, QString(13, u' ') + title);
    DrawnReportHeader::drawPair(surface, 2000, QStringLiteral("Empresa.:"), first.company);
    DrawnReportHeader::drawPair(surface, 2300, QStringLiteral("Convênio:"), first.agreement);
    DrawnReportHeader::drawPair(surface, 2600, QStringLiteral("Serviço.:"), QStringLiteral("DÉBITO AUTOMÁTICO"));
    DrawnReportHeader::drawPair(surface, 2900, QStringLiteral("Retorno.:"), m_fileName);
    surface.setFont(kCourier, 10, true);
    rule(surface, 3400);
    surface.drawText(780, 3500, QStringLiteral("Cliente"));
    surface.drawText(5240, 3500, QStringLiteral("C.Corrente"));
    surface.drawText(7130, 3500, QStringLiteral("Vencimento"));
    surface.drawText(9200, 3500, QStringLiteral("Valor do Débito"));
    rule(surface, 3800);
    surface.setFont(kCourier, 12, true);
    surface.drawText(780, 3900 + 200, first.code + QStringLiteral(" - ") + first.description);
    // The row loop sets no font before its first rows and relies on this one.
    surface.setFont(kCourier, 9, false);
    return 4200;
}

// The footer of the group of `code` with the totals of the whole group;
// returns the line position after it.
int CritiquePreview::drawGroupFooter(DrawingSurface &surface, int line, const QString &code) const
{
    const Totals totals = m_totals.value(code);
    // After a single row the position is 4450: the upper rule falls at 4700, the texts at 4800 and
    // the lower rule at 5100. A footer thus takes 650, and a page of eleven one-row groups ends at
    // 16100.
    line += 250;
    surface.setFont(kCourier, 10, true);
    rule(surface, line);
    line += 100;
    surface.drawText(780, line, QStringLiteral("Quantidade:"));
    surface.drawText(2200, line, ReportNumbers::count(totals.count));
    surface.drawText(8000, line, QStringLiteral("Total:"));
    surface.setFont(kCourier, 9, true);
    surface.drawText(8950, line, ReportNumbers::rightAligned(ReportNumbers::amount(totals.total), 17));
    line += 300;
    rule(surface, line);
    surface.setFont(kCourier, 9, false);
    return line;
}

} // namespace zel
