/*
 * Draws pages of the bordero, critique, client and client-totals reports on a surface that records
 * items instead of printing, then compares texts, pages and positions with figures worked out from
 * the fixture's rows. Each test starts on a new folder and session from init(), so rows that one
 * test adds by SQL do not reach the next. Pages drawn on one shared surface need newPage() between
 * them, because the helpers tell pages apart by the number recorded with each item. The lot check
 * is judged by its result and messages, the long name by pixels, and the band layout by bare
 * heights and row counts.
 */
#include "reports/BandLayout.h"
#include "reports/BorderoReport.h"
#include "reports/ClientTotalsReport.h"
#include "reports/ClientsReport.h"
#include "reports/CritiqueReport.h"
#include "reports/LotDebitsCheck.h"
#include "reports/RecordingSurface.h"
#include "reports/ReportOutput.h"
#include "support/ReportData.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace zel;
using namespace zel::test;
using Band = BandLayout::Band;

namespace {

// The texts keep the order in which they were drawn, so first() and last() on the result tell what
// opens and what ends a page. Counting in the list compares whole texts, not parts of them.
QStringList textsOnPage(const RecordingSurface &surface, int page)
{
    QStringList texts;
    for (const DrawnItem &item : surface.items()) {
        if (item.kind == DrawnItem::Kind::Text && item.page == page)
            texts << item.text;
    }
    return texts;
}

// "X de Y" of the page line on page `page`, wherever it stands on the page.
QString pageLine(const RecordingSurface &surface, int page)
{
    const QList<DrawnItem> &items = surface.items();
    // The page line is looked for as four items recorded in a row: label, number, "de", total. The
    // bound i + 3 < size keeps the fourth within the list and skips the loop when there are fewer
    // than four items. The page is tested on the label alone.
    for (qsizetype i = 0; i + 3 < items.size(); ++i) {
        if (items[i].page == page && items[i].text == u"Página:" && items[i + 2].text == u"de")
            return items[i + 1].text + u' ' + items[i + 2].text + u' ' + items[i + 3].text;
    }
    return QStringLiteral("<none>");
}

} // namespace

// Qt Test runs the private slots as tests and passes over init(), cleanup() and the _data() slots,
// which have roles of their own. QObject has to stay the first base, as moc requires; the fixture,
// inherited privately, supplies m_folder, m_context and m_messages.
class BandedReportsTest : public QObject, private SessionFixture {
    Q_OBJECT

private slots:
    // Runs before each test and again before each row of a data-driven test. The order matters:
    // the folder must exist before SQL can fill it, and company 1 is set on the context of the
    // opened session. A test for company 2 has to switch by itself.
    void init()
    {
        newFolder();
        m_folder->sql(kTwoCompaniesSharingNumbers);
        openSession();
        useStoredCompany(1);
    }
    void cleanup() { closeSession(); }

    void borderoListsOnlyItsCompanysRegisteredDebits()
    {
        BorderoReport report(*m_context, m_context->company(), 7, QStringLiteral("DAAB0007.txt"));
        QCOMPARE(report.pageCount(), 1);
        RecordingSurface surface;
        report.drawPage(1, surface);
        const QStringList texts = surface.texts();
        QVERIFY(texts.contains(BorderoReport::kTitle));
        // Both companies have a lot 7. DORA belongs to company 2, and 500,00 is the debit of an
        // account without a registered client, so either one showing up means that a filter of the
        // query was lost.
        QVERIFY(!texts.contains(QStringLiteral("EMPRESA DOIS")));
        QVERIFY(!texts.contains(QStringLiteral("DORA")));
        QVERIFY(!texts.contains(QStringLiteral("500,00")));
        // Detail rows in client-name order, 285 twips apart under the company heading.
        const int first = 1155 + 6 + 1854;
        const QList<QStringList> rows{{"ANA", "1.000.002", "10/01/2027", "1.234,56"},
                                      {"BEATRIZ", "1.000.001", "10/01/2027", "10,50"},
                                      {"CARLOS", "1.000.003", "11/01/2027", "0,05"}};
        for (int i = 0; i < rows.size(); ++i) {
            const DrawnItem *name = surface.textAt(283, first + i * 285);
            // textAt() returns a pointer, so the row is checked for null before its text is read;
            // a row at another height then fails here instead of crashing.
            QVERIFY(name);
            QCOMPARE(name->text, rows[i][0]);
            QCOMPARE(surface.textAt(3260, first + i * 285)->text, rows[i][1]);
            QCOMPARE(surface.textAt(5386, first + i * 285)->text, rows[i][2]);
            const DrawnItem *value = surface.textAt(7229, first + i * 285);
            QCOMPARE(value->text, rows[i][3]);
            QCOMPARE(value->align, TextAlign::Right);
        }
        // The footer follows the last row directly: 3015 + 3 * 285 = 3870, so its texts stand at
        // 4012. The sum is 1.234,56 + 10,50 + 0,05 = 1.245,11, without the 500,00 left out above.
        const int footer = first + 3 * 285;
        QCOMPARE(surface.textAt(2623, footer + 142)->text, QStringLiteral("Total da Remessa:"));
        QCOMPARE(surface.textAt(4819, footer + 142)->text, QStringLiteral("3"));
        QCOMPARE(surface.textAt(6520, footer + 142)->text, QStringLiteral("1.245,11"));
        QCOMPARE(surface.textAt(4535, 1155 + 6 + 638)->text, QStringLiteral("DAAB0007.txt"));
        QCOMPARE(surface.findText(QStringLiteral("Empresa:"))->bold, true);
    }

    void borderoOfTheOtherCompany()
    {
        // The switch comes before the report is built, because the company is handed to the
        // constructor. Lot number 7 stays the same, so the company alone decides which debits are
        // listed.
        useStoredCompany(2);
        BorderoReport report(*m_context, m_context->company(), 7, QStringLiteral("DACD0007.txt"));
        RecordingSurface surface;
        report.drawPage(1, surface);
        QVERIFY(surface.texts().contains(QStringLiteral("DORA")));
        QVERIFY(!surface.texts().contains(QStringLiteral("ANA")));
        QVERIFY(surface.texts().contains(QStringLiteral("999,99")));
    }

    // A lot without debits still makes one page with the title, so a caller can draw page 1
    // without asking for the count first. The company heading depends on rows and is missing.
    void borderoOfAnEmptyLotHasNoCompanyGroup()
    {
        BorderoReport report(*m_context, m_context->company(), 99, QStringLiteral("DAAB0099.txt"));
        RecordingSurface surface;
        report.drawPage(1, surface);
        QCOMPARE(report.pageCount(), 1);
        QVERIFY(surface.texts().contains(BorderoReport::kTitle));
        QVERIFY(!surface.texts().contains(QStringLiteral("Empresa:")));
    }

    // A company's rows over several pages: the heading with its column titles
    // comes again on each page, the header block only on the first, and the
    // footer after the last row carries the whole lot's count and sum.
    void borderoGroupSplitOverPages()
    {
        m_folder->sql(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
            " INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) SELECT '2.000.' || printf('%03d', i),"
            " 'Z' || printf('%03d', i) FROM n;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
            " INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito, RM_Dta_Vencimento)"
            " SELECT 1, 20, '2.000.' || printf('%03d', i), 1.01, '10/01/2027' FROM n"));
        BorderoReport report(*m_context, m_context->company(), 20, QStringLiteral("DAAB0020.txt"));
        // Page 1: (15000 - 1155 - 6 - 1854) / 285 = 42 rows; then 15000 - 300 - 6 - 1854 gives 45.
        QCOMPARE(report.pageCount(), 3);
        RecordingSurface surface;
        for (int page = 1; page <= 3; ++page) {
            // A recording surface begins on page 1, so newPage() is called from the second page
            // on; calling it for the first as well would shift the recorded page numbers by one.
            if (page > 1)
                surface.newPage();
            report.drawPage(page, surface);
        }
        QCOMPARE(textsOnPage(surface, 1).count(QStringLiteral("Emissão:")), 1);
        QCOMPARE(textsOnPage(surface, 2).count(QStringLiteral("Emissão:")), 0);
        for (int page = 1; page <= 3; ++page) {
            QCOMPARE(textsOnPage(surface, page).count(QStringLiteral("Conta Corrente")), 1);
            QCOMPARE(pageLine(surface, page), QString::number(page) + QStringLiteral(" de 3"));
        }
        QVERIFY(textsOnPage(surface, 1).contains(QStringLiteral("Z042")));
        QVERIFY(textsOnPage(surface, 2).contains(QStringLiteral("Z043")));
        // Pages 1 and 2 hold 42 + 45 = 87 rows, which leaves Z088 to Z100, 13 rows, for page 3.
        QVERIFY(textsOnPage(surface, 3).contains(QStringLiteral("Z100")));
        QVERIFY(!textsOnPage(surface, 2).contains(QStringLiteral("Total da Remessa:")));
        const QStringList last = textsOnPage(surface, 3);
        QVERIFY(last.contains(QStringLiteral("Total da Remessa:")));
        QVERIFY(last.contains(QStringLiteral("100")));
        // The sum covers the whole lot, 100 * 1,01 = 101,00; the 13 rows of this page alone would
        // give 13,13.
        QVERIFY(last.contains(QStringLiteral("101,00")));
        QVERIFY(surface.texts().contains(QStringLiteral("3"))); // "de 3"
    }

    // A lot long enough to be read on demand: its pages, turned one by one or
    // reached by a jump, hold the rows in the order and with the totals of a
    // lot read at once; clients of one name keep the account order, and a
    // debit of an unregistered account is left out.
    void borderoOfALongLotReadOnDemand()
    {
        constexpr int debits = 21000;
        // 7919 has no factor in common with 21000, so i * 7919 % 21000 takes each value from 0 to
        // 20999 once, in scattered order. Halving it gives each name to exactly two clients, which
        // tests the order by account within a name. The debits go in with accounts descending, so
        // insertion order cannot pass for sorted order. arg() replaces just the lowest marker, %1,
        // and leaves the %05d and %06d of printf alone; a second arg() could take those for
        // markers.
        m_folder->sql(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) SELECT '3.' || printf('%06d', i),"
                           " 'N' || printf('%05d', (i * 7919) % %1 / 2) FROM n;"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito,"
                           " RM_Dta_Vencimento) SELECT 1, 30, '3.' || printf('%06d', %1 + 1 - i), 0.01 * i,"
                           " '10/01/2027' FROM n;"
                           "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito,"
                           " RM_Dta_Vencimento) VALUES (1, 30, '9.999.999', 5, '10/01/2027')")
                .arg(debits));
        // The reference order comes from the database itself. The inner join drops account
        // 9.999.999, which has a debit in the lot but no client.
        const QStringList expected =
            m_folder->rows(QStringLiteral("SELECT C.CL_Nome, C.CL_Cta_Corrente FROM ZEL_Remessas R JOIN ZEL_Clientes C"
                                          " ON C.CL_Cta_Corrente = R.RM_Cta_Corrente WHERE R.RM_NSA_Rem = 30"
                                          " ORDER BY C.CL_Nome, C.CL_Cta_Corrente"));
        // Rebuilds "name|account" rows from the drawn items: each text in the account column at x
        // 3260 is paired with the name at the same height. Heights repeat from page to page, so
        // this needs a surface that holds a single page.
        const auto rowsOf = [](const RecordingSurface &surface) {
            QStringList rows;
            for (const DrawnItem &item : surface.items()) {
                if (item.kind == DrawnItem::Kind::Text && item.x == 3260)
                    rows << surface.textAt(283, item.y)->text + u'|' + item.text;
            }
            return rows;
        };
        BorderoReport turned(*m_context, m_context->company(), 30, QStringLiteral("DAAB0030.txt"));
        // Two reports of the same lot keep the two ways of reading apart: one is turned from page
        // 1 on, the other goes to the last page first, with nothing read by earlier pages to lean
        // on.
        BorderoReport jumped(*m_context, m_context->company(), 30, QStringLiteral("DAAB0030.txt"));
        const int pages = turned.pageCount();
        // Rounded up by adding 44 before the division: 20958 rows are left after page 1, (20958 +
        // 44) / 45 = 466, and with page 1 that makes 467.
        QCOMPARE(pages, 1 + (debits - 42 + 44) / 45);
        QStringList read;
        for (int page = 1; page <= 3; ++page) {
            RecordingSurface surface;
            turned.drawPage(page, surface);
            read << rowsOf(surface);
        }
        QCOMPARE(read, expected.mid(0, 42 + 45 + 45));
        RecordingSurface across; // the first pages' rows end on it
        // Page 44 follows page 1 and 42 pages of 45 rows, so it starts at index 42 + 42 * 45 =
        // 1932 and ends at 1976.
        turned.drawPage(44, across);
        QCOMPARE(rowsOf(across), expected.mid(42 + 42 * 45, 45));
        RecordingSurface last;
        jumped.drawPage(pages, last);
        // mid() without a length takes the rest of the list: from index 42 + 465 * 45 = 20967 on,
        // the last 33 rows.
        QCOMPARE(rowsOf(last), expected.mid(42 + (pages - 2) * 45));
        QVERIFY(last.texts().contains(QStringLiteral("21.000")));
        // The values run from 0,01 to 210,00 in steps of 0,01: 21000 * 21001 / 2 = 220.510.500
        // hundredths. The debit of 5 without a client would make it 2.205.110,00.
        QVERIFY(last.texts().contains(QStringLiteral("2.205.105,00")));
        RecordingSurface second;
        // Going back from the last page to page 2 must give the same rows as turning forward, so
        // the reading may not depend on pages being asked for in ascending order.
        jumped.drawPage(2, second);
        QCOMPARE(rowsOf(second), expected.mid(42, 45));
    }

    // The rows share return number 3, so number alone cannot tell the files apart: company and
    // file name must be matched too, the name without regard to letter case. The amount 77,00
    // marks the debit answered by RET0003B.Dbt.
    void critiqueKeepsCompaniesAndFilesApart_data()
    {
        QTest::addColumn<int>("company");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("company 1, name in other case")
            << 1 << QStringLiteral("ret0003.DBT") << QStringList{"ANA", "BEATRIZ", "CARLOS"}
            << QStringList{"DORA", "EMPRESA DOIS", "77,00"};
        QTest::newRow("company 2") << 2 << QStringLiteral("OUTRO.Dbt") << QStringList{"DORA", "EMPRESA DOIS"}
                                   << QStringList{"ANA", "BEATRIZ", "EMPRESA UM"};
        QTest::newRow("company 1, other file of the same number")
            << 1 << QStringLiteral("RET0003B.Dbt") << QStringList{"BEATRIZ", "77,00"}
            << QStringList{"ANA", "CARLOS", "DORA"};
    }
    void critiqueKeepsCompaniesAndFilesApart()
    {
        QFETCH(int, company);
        QFETCH(QString, file);
        QFETCH(QStringList, names);
        QFETCH(QStringList, absent);
        CritiqueReport report(*m_context, int16_t(company), 3, file);
        RecordingSurface surface;
        report.drawPage(1, surface);
        for (const QString &name : names)
            QVERIFY2(surface.texts().contains(name), qPrintable(name));
        for (const QString &name : absent)
            QVERIFY2(!surface.texts().contains(name), qPrintable(name));
    }

    // Company heading, a group per return code with its count and sum, the
    // company's totals; an unregistered client is in none of them.
    void critiqueGroupsByReturnCode()
    {
        CritiqueReport report(*m_context, 1, 3, QStringLiteral("RET0003.Dbt"));
        RecordingSurface surface;
        report.drawPage(1, surface);
        QCOMPARE(surface.textAt(2764, 709)->text, CritiqueReport::kTitle);
        // From here top walks down the page by band heights: 1275 for the company heading, 450 for
        // a code's heading, 285 for a row and 240 for a code's footer. A changed height of one
        // band therefore moves each later check.
        int top = 1620;
        QCOMPARE(surface.textAt(213, top + 71)->text, QStringLiteral("Empresa:"));
        QCOMPARE(surface.textAt(1275, top + 921)->text, QStringLiteral("RET0003.Dbt"));
        top += 1275;
        QCOMPARE(surface.textAt(213, top + 71)->text, QStringLiteral("00"));
        QCOMPARE(surface.textAt(780, top + 71)->text, QStringLiteral("Débito efetuado"));
        top += 450;
        QCOMPARE(surface.textAt(283, top)->text, QStringLiteral("BEATRIZ"));
        QCOMPARE(surface.textAt(283, top + 285)->text, QStringLiteral("CARLOS"));
        top += 2 * 285;
        QCOMPARE(surface.textAt(212, top)->text, QStringLiteral("2"));
        QCOMPARE(surface.textAt(780, top)->text, QStringLiteral("Título(s)"));
        // Code 00 covers BEATRIZ and CARLOS: 10,50 + 0,05 = 10,55.
        QCOMPARE(surface.textAt(7228, top)->text, QStringLiteral("10,55"));
        top += 240;
        QCOMPARE(surface.textAt(213, top + 71)->text, QStringLiteral("01"));
        // Steps over the whole group of code 01, a heading, ANA's row and a footer. The company
        // totals then add 1.234,56 to the 10,55 of code 00.
        top += 450 + 285 + 240;
        QCOMPARE(surface.textAt(4819, top + 142)->text, QStringLiteral("3"));
        QCOMPARE(surface.textAt(6520, top + 142)->text, QStringLiteral("1.245,11"));
    }

    // The banded reports carry their own logo: the program folder has no
    // Logovel.gif here.
    void theLogoIsStoredWithTheReports()
    {
        QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("Logovel.gif"))));
        std::vector<std::unique_ptr<Report>> reports;
        reports.push_back(std::make_unique<BorderoReport>(*m_context, m_context->company(), 7, QStringLiteral("DAAB0007.txt")));
        reports.push_back(std::make_unique<CritiqueReport>(*m_context, 1, 3, QStringLiteral("RET0003.Dbt")));
        reports.push_back(std::make_unique<ClientsReport>(*m_context));
        reports.push_back(std::make_unique<ClientTotalsReport>(*m_context));
        // The four reports are drawn through the common base class, each on a surface of its own,
        // so a picture found belongs to the report under test.
        for (const auto &report : reports) {
            RecordingSurface surface;
            report->drawPage(1, surface);
            const auto picture =
                std::find_if(surface.items().begin(), surface.items().end(),
                             [](const DrawnItem &item) { return item.kind == DrawnItem::Kind::Picture; });
            QVERIFY(picture != surface.items().end());
            QCOMPARE(QPoint(picture->x, picture->y), QPoint(71, 71));
        }
    }

    // An empty change leaves the fixture as it is, and an empty message stands for a lot that
    // passes. The rows also fix that a missing date is reported before a missing value, even when
    // they belong to different debits, and that text which is no number or no calendar date counts
    // as missing.
    void verificaRemessa_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("sound lot") << QString() << QString();
        QTest::newRow("no due date and no value: the date first")
            << QStringLiteral("UPDATE ZEL_Remessas SET RM_Dta_Vencimento = NULL WHERE RM_Cta_Corrente = '1.000.003';"
                              "UPDATE ZEL_Remessas SET RM_Vlr_Debito = NULL WHERE RM_Cta_Corrente = '1.000.002'")
            << LotDebitsCheck::kNoDueDate;
        QTest::newRow("no value") << QStringLiteral(
            "UPDATE ZEL_Remessas SET RM_Vlr_Debito = 'abc' WHERE RM_NSA_Rem = 7")
                                  << LotDebitsCheck::kNoValue;
        QTest::newRow("invalid date") << QStringLiteral("UPDATE ZEL_Remessas SET RM_Dta_Vencimento = '31/02/2027'")
                                      << LotDebitsCheck::kNoDueDate;
        // Company 2 loses its due dates while company 1 is current, so the check must stay silent
        // about the other lot 7.
        QTest::newRow("the other company's lot of that number")
            << QStringLiteral("UPDATE ZEL_Remessas SET RM_Dta_Vencimento = '' WHERE RM_Cod_Emp = 2") << QString();
    }
    void verificaRemessa()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        if (!change.isEmpty())
            m_folder->sql(change);
        // The check takes the lot number alone and finds the company in the context, which init()
        // set to 1. Success also means that no message was shown.
        QCOMPARE(LotDebitsCheck::verifica_remessa(*m_context, 7), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(m_messages.shown().isEmpty());
            return;
        }
        QCOMPARE(m_messages.texts(),
                 QStringList{QStringLiteral("Lote nº: 7\r") + message
                             + QStringLiteral("\rPor favor, corrija o problema e tente novamente.")});
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
        QCOMPARE(m_messages.shown().first().title, QStringLiteral("Mensagem"));
    }

    // A name as wide as the register holds ends within its box, so that it
    // never runs into the account column on the page as printed.
    void aLongNameStopsAtItsBox()
    {
        m_folder->sql(QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.000.005', '")
                      + QString(30, u'W') + QStringLiteral("')"));
        ClientsReport clients(*m_context);
        // One pixel covers 15 twips, which is 96 pixels per inch. The name is checked on a real
        // image because a recorded text tells where it starts, not how far its letters reach.
        constexpr double pixelsPerTwip = 1.0 / 15;
        const QImage page = ReportOutput::pageImage(clients, 1, pixelsPerTwip);
        // Names sort as ANA, BEATRIZ, CARLOS, DORA and then the row of W, so the new client is
        // fifth. The image includes the page margin, which the positions recorded for this report
        // leave out.
        const int top = BandedHeaderBlock::kMargin + 1200 + 400 + 4 * 315; // the fifth row
        // True if a pixel darker than mid-grey lies between two horizontal positions, counted from
        // the margin, in the upper 200 twips of the row. That is less than the row height of 315,
        // so the next row cannot be picked up.
        const auto inked = [&](int fromTwips, int toTwips) {
            for (int x = int((BandedHeaderBlock::kMargin + fromTwips) * pixelsPerTwip);
                 x < int((BandedHeaderBlock::kMargin + toTwips) * pixelsPerTwip); ++x) {
                for (int y = int(top * pixelsPerTwip); y < int((top + 200) * pixelsPerTwip); ++y) {
                    if (qGray(page.pixel(x, y)) < 128)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(inked(0, 3969));
        // The gap between the name box and the account column must be blank. One pixel is given up
        // at each side, so rounding or a softened letter edge does not fail the test. The checks
        // before and after it prove that the right row is being looked at.
        QVERIFY(!inked(3969 + 15, 4535 - 15));
        QVERIFY(inked(4535, 4535 + 1440));
    }

    void clientListAndTotals()
    {
        ClientsReport clients(*m_context);
        RecordingSurface surface;
        clients.drawPage(1, surface);
        QVERIFY(surface.texts().contains(ClientsReport::kTitle));
        QCOMPARE(surface.textAt(0, 1200 + 400)->text, QStringLiteral("ANA"));
        QCOMPARE(surface.textAt(4535, 1200 + 400)->text, QStringLiteral("1.000.002"));
        QCOMPARE(surface.textAt(0, 1200 + 400 + 3 * 315)->text, QStringLiteral("DORA"));

        // A second ANA with another account shows that the totals go by name. Of her three debits
        // the one with code '00' counts; code '1' and the empty code do not.
        m_folder->sql(QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.000.004', 'ANA');"
                                     "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_Cta_Corrente, RM_Vlr_Debito,"
                                     " RM_Cod_Retorno) VALUES (1, '1.000.004', 0.44, '00'), (1, '1.000.004', 9, '1'),"
                                     " (1, '1.000.004', 9, '')"));
        ClientTotalsReport totals(*m_context);
        // The surface still holds the client list, whose names would be found at the same
        // positions as those of the totals.
        surface.clear();
        totals.drawPage(1, surface);
        QVERIFY(surface.texts().contains(ClientTotalsReport::kTitle));
        const int first = 1200 + 400;
        QCOMPARE(surface.textAt(0, first)->text, QStringLiteral("ANA"));
        QCOMPARE(surface.textAt(4082, first)->text, QStringLiteral("2"));
        // Both accounts of ANA share one line: 1.234,56 + 0,44 = 1.235,00. The debit with code 01
        // counts here, so the column sums answered debits, not just those paid. BEATRIZ has 10,50
        // + 77,00 = 87,50.
        QCOMPARE(surface.textAt(6236, first)->text, QStringLiteral("1.235,00"));
        QCOMPARE(surface.textAt(0, first + 255)->text, QStringLiteral("BEATRIZ"));
        QCOMPARE(surface.textAt(4082, first + 255)->text, QStringLiteral("2"));
        QCOMPARE(surface.textAt(6236, first + 255)->text, QStringLiteral("87,50"));
    }

    // Both listings number every page, and end: the clients with their
    // number, the totals with the count and sum of every client's debits.
    void listingsNumberEveryPageAndEndWithTheirTotals()
    {
        m_folder->sql(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120)"
            " INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) SELECT '2.000.' || printf('%03d', i),"
            " 'Z' || printf('%03d', i) FROM n;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120)"
            " INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito, RM_Cod_Retorno)"
            " SELECT 1, 20, '2.000.' || printf('%03d', i), 1000.01, '00' FROM n"));
        const int clients = m_folder->value(QStringLiteral("SELECT COUNT(*) FROM ZEL_Clientes")).toInt();
        // Draws the whole report on one surface and returns it by value, with the page number kept
        // on each item for the checks below.
        const auto drawAll = [](Report &report) {
            RecordingSurface surface;
            for (int page = 1; page <= report.pageCount(); ++page) {
                if (page > 1)
                    surface.newPage();
                report.drawPage(page, surface);
            }
            return surface;
        };
        ClientsReport listing(*m_context);
        ClientTotalsReport totals(*m_context);
        // Clients: 42 rows on page 1, 45 on the others. Totals: 52, then 56.
        QCOMPARE(listing.pageCount(), 3);
        QCOMPARE(totals.pageCount(), 3);
        const RecordingSurface listed = drawAll(listing);
        const RecordingSurface summed = drawAll(totals);
        for (int page = 1; page <= 3; ++page) {
            QCOMPARE(pageLine(listed, page), QString::number(page) + QStringLiteral(" de 3"));
            QCOMPARE(pageLine(summed, page), QString::number(page) + QStringLiteral(" de 3"));
            QCOMPARE(textsOnPage(listed, page).count(QStringLiteral("Nome")), 1);
        }
        // The heading block with the logo and title belongs to page 1; the next page opens with
        // its page line.
        QCOMPARE(textsOnPage(listed, 2).first(), QStringLiteral("Página:"));

        const DrawnItem *count = listed.findText(ClientsReport::kClientCount);
        QVERIFY(count);
        QCOMPARE(count->page, 3);
        // The height of the total is taken from its label, because it depends on how many rows end
        // up on the last page.
        QCOMPARE(listed.textAt(2400, count->y)->text, QString::number(clients));
        const DrawnItem *grand = summed.findText(ClientTotalsReport::kGrandTotal);
        QVERIFY(grand);
        QCOMPARE(grand->page, 3);
        // The fixture's five answered debits, 2.322,10, and 120 of 1.000,01.
        QCOMPARE(summed.textAt(4082, grand->y)->text, QStringLiteral("125"));
        QCOMPARE(summed.textAt(6236, grand->y)->text, QStringLiteral("122.323,30"));
        QCOMPARE(textsOnPage(summed, 3).last(), QStringLiteral("122.323,30"));
    }

    // A firstRowOfLastPage of -1 means that the last page has no detail row. Rows are numbered
    // from 0 across groups, not anew in each.
    void bandLayoutPages_data()
    {
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("firstRowOfLastPage");
        // Page of 1000: header 100, detail 100, footer 100, page header 100.
        QTest::newRow("one row") << QList<int>{1} << 1 << 0;
        // 100 for the page header, 100 for the group header, 700 for rows and 100 for the footer
        // fill exactly 1000, so a band may end on the page's edge.
        QTest::newRow("footer fits exactly") << QList<int>{7} << 1 << 0;
        QTest::newRow("footer alone on page 2") << QList<int>{8} << 2 << -1;
        // The first group ends at 900. The next header would still fit, but its row would not, so
        // both go to page 2, where the row has number 6.
        QTest::newRow("header kept with its row") << QList<int>{6, 1} << 2 << 6;
        // Beside the two headers a page has room for 8 rows, so 30 rows split into 8 + 8 + 8 + 6
        // and the fourth page starts with row 24.
        QTest::newRow("long group") << QList<int>{30} << 4 << 24;
    }
    void bandLayoutPages()
    {
        QFETCH(QList<int>, groups);
        QFETCH(int, pages);
        QFETCH(int, firstRowOfLastPage);
        BandLayout::Heights heights;
        heights.page = 1000;
        heights.pageHeader = 100;
        heights.detail = 100;
        heights.groupHeader = {100};
        heights.groupFooter = {100};
        BandLayout layout(heights);
        for (const int rows : groups) {
            layout.beginGroup();
            layout.addRows(rows);
            layout.endGroup();
        }
        // The pages are read after finish(), once the last group has been closed.
        layout.finish();
        QCOMPARE(layout.pageCount(), pages);
        const QList<BandLayout::Placement> last = layout.page(pages);
        const auto detail =
            std::find_if(last.begin(), last.end(), [](const auto &p) { return p.band == Band::Detail; });
        QCOMPARE(detail == last.end() ? -1 : int(detail->row), firstRowOfLastPage);
        // Index 0 is the page header, so the group header must come next at 100. In the case {6,
        // 1} it is the new group's own heading rather than a repeated one.
        if (pages > 1) {
            // A page that starts inside a group repeats its heading under the page header.
            QCOMPARE(last.at(1).band, Band::GroupHeader);
            QCOMPARE(last.at(1).top, 100);
        }
        // Bands count with their 100 of height. No height was set for the page footer, so it
        // counts as 0, and the report footer is left out of the limit.
        for (const auto &placement : last)
            QVERIFY(placement.top + (placement.band == Band::PageFooter ? 0 : 100) <= 1000
                    || placement.band == Band::ReportFooter);
    }
};

// The class is declared in a source file, so the moc output has to be included here, after the
// class, for its meta-object to be built.
QTEST_MAIN(BandedReportsTest)
#include "banded_reports_test.moc"
