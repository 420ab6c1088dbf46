/*
 * Checks the reports drawn at fixed positions: the critique preview with its pages, titles, groups
 * and logo, and the bank's ".Rel" and ".Rap" files opened through the return file view. Each page
 * is drawn on a recording surface of its own and its texts are looked up by exact position, so
 * heights never mix between pages. Critique tests add answered debits by SQL before building the
 * report; file tests first write a file into the test folder and then open it by name. init()
 * gives each test and data row a new folder and session.
 */
#include "reports/CritiquePreview.h"
#include "reports/RapFilePrint.h"
#include "reports/RecordingSurface.h"
#include "reports/RelFilePrint.h"
#include "reports/ReportNumbers.h"
#include "reports/ReturnFileView.h"
#include "support/ReportData.h"
#include "support/ReturnRecords.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// `count` debits of company 1 answered with code "00" by return 5 "RET0005.Dbt".
QString debitsAnswered(int count, const QString &account = QStringLiteral("'3.000.' || printf('%03d', i)"))
{
    // A WITH clause is valid for one statement, so the number series is put before each of the two
    // inserts. The account is an SQL expression, not a value: the default builds it from i, and a
    // fixed account must come with its quotes. A fixed account suits a count of 1, since it would
    // repeat for each i.
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
        + QString::number(count) + QStringLiteral(")");
    return numbers + QStringLiteral(" INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) SELECT ") + account
        + QStringLiteral(", 'C' || printf('%02d', i) FROM n;") + numbers
        + QStringLiteral(" INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento,"
                         " RM_Vlr_Debito, RM_Dta_Vencimento, RM_Cod_Retorno, RM_NSA_Ret, RM_Nm_Arq_Ret) SELECT 1, 9, ")
        + account + QStringLiteral(", 0, 1000.1, '10/01/2027', '00', 5, 'RET0005.Dbt' FROM n;") + kRecordAnswers;
}

// The items are returned as a copy because the surface ends with the call. Each call starts a new
// surface, so the recorded page number says nothing about the report's page.
QList<DrawnItem> page(Report &report, int number)
{
    RecordingSurface surface;
    report.drawPage(number, surface);
    return surface.items();
}

// Both coordinates must match exactly, and the first text found wins. The fallback text keeps
// "nothing drawn here" apart from an empty text that was drawn.
QString textAt(const QList<DrawnItem> &items, int x, int y)
{
    for (const DrawnItem &item : items) {
        if (item.kind == DrawnItem::Kind::Text && item.x == x && item.y == y)
            return item.text;
    }
    return QStringLiteral("<nothing>");
}

// Compares whole texts, so "ANA" is not found inside a longer text.
int count(const QList<DrawnItem> &items, const QString &text)
{
    return int(std::count_if(items.begin(), items.end(), [&](const DrawnItem &item) { return item.text == text; }));
}

} // namespace

class DrawnReportsTest : public QObject, private SessionFixture {
    Q_OBJECT

private slots:
    // The rows are stored before the session opens. The context is given just the company's code;
    // its other fields keep their defaults.
    void init()
    {
        newFolder();
        m_folder->sql(kTwoCompaniesSharingNumbers);
        openSession();
        m_context->useCompany({.code = 1});
    }
    void cleanup() { closeSession(); }

    // 11 rows fill one page; the 12th opens page 2, which repeats the group's
    // heading; both pages end the group with the whole group's totals.
    void critiquePages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("11 rows") << 11 << 1;
        QTest::newRow("12 rows") << 12 << 2;
    }
    void critiquePages()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        m_folder->sql(debitsAnswered(rows));
        // The name is passed in lower case though the debits hold "RET0005.Dbt": the rows must
        // still be found, while the page prints the name as it was passed.
        CritiquePreview critique(*m_context, 1, 5, QStringLiteral("ret0005.dbt"));
        QCOMPARE(critique.pageCount(), pages);
        const QList<DrawnItem> first = page(critique, 1);
        QCOMPARE(textAt(first, 800, 1000), QString(13, u' ') + QStringLiteral("CRÍTICA DE RETORNO DE DÉBITO NORMAL"));
        QCOMPARE(textAt(first, 9000, 300), QStringLiteral("Página :       0001"));
        QCOMPARE(textAt(first, 2000, 2000), QStringLiteral("EMPRESA UM"));
        QCOMPARE(textAt(first, 2000, 2900), QStringLiteral("ret0005.dbt"));
        QCOMPARE(textAt(first, 780, 4100), QStringLiteral("00 - Débito efetuado"));
        QCOMPARE(textAt(first, 780, 4400), QStringLiteral("C01"));
        // The account is padded to 10 characters. It stands at 4450, 50 below the client's name in
        // the same row, as do the date and the value.
        QCOMPARE(textAt(first, 5350, 4450), QStringLiteral(" 3.000.001"));
        QCOMPARE(textAt(first, 7250, 4450), QStringLiteral("10/01/2027"));
        QCOMPARE(textAt(first, 9370, 4450), QStringLiteral("       1.000,10"));
        QCOMPARE(textAt(first, 780, 4400 + 10 * 250), QStringLiteral("C11"));
        // Rows take 250 each and a blank of 250 follows the last, which puts the footer of 11 rows
        // at 7300.
        const int footer = 4200 + 11 * 250 + 250 + 100;
        QCOMPARE(textAt(first, 780, footer), QStringLiteral("Quantidade:"));
        // With 12 rows this page draws 11 but already shows 12 and 12.001,20, so the totals belong
        // to the group and not to the page.
        QCOMPARE(textAt(first, 2200, footer), QString::number(rows));
        QCOMPARE(
            textAt(first, 8950, footer),
            ReportNumbers::rightAligned(rows == 11 ? QStringLiteral("11.001,10") : QStringLiteral("12.001,20"), 17));
        if (pages == 1)
            return;
        const QList<DrawnItem> second = page(critique, 2);
        QCOMPARE(textAt(second, 9000, 300), QStringLiteral("Página :       0002"));
        QCOMPARE(textAt(second, 780, 4100), QStringLiteral("00 - Débito efetuado"));
        QCOMPARE(textAt(second, 780, 4400), QStringLiteral("C12"));
        // One row on page 2 moves the footer up to 4200 + 250 + 250 + 100 = 4800, while the
        // quantity is still 12.
        QCOMPARE(textAt(second, 2200, 4200 + 250 + 250 + 100), QStringLiteral("12"));
        QCOMPARE(count(second, QStringLiteral("Quantidade:")), 1);
    }

    // Groups follow one another on a page, each with its footer; an
    // unregistered client's debit is counted in the totals but not drawn,
    // and a code that is not a known return code has no group.
    void critiqueGroupsAndTotals()
    {
        // Adds a debit for ANA with the unknown code '0A'. The second insert records the answer
        // too and finds the new debit by the highest id, so it must come after the first.
        m_folder->sql(QStringLiteral(
            "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito, RM_Cod_Retorno,"
            " RM_NSA_Ret, RM_Nm_Arq_Ret) VALUES (1, 7, '1.000.002', 3, '0A', 3, 'RET0003.Dbt');"
            "INSERT INTO ZEL_Respostas (RS_Retorno, RS_Id_Remessa, RS_NSA_Ret, RS_Cod_Retorno) SELECT RT_Id,"
            " (SELECT MAX(RM_Id) FROM ZEL_Remessas), 3, '0A' FROM ZEL_Retornos WHERE RT_Cod_Emp = 1"
            " AND RT_Nm_Arq_Proc = 'RET0003.Dbt'"));
        CritiquePreview critique(*m_context, 1, 3, QStringLiteral("RET0003.Dbt"));
        QCOMPARE(critique.pageCount(), 1);
        const QList<DrawnItem> items = page(critique, 1);
        QCOMPARE(textAt(items, 780, 4400), QStringLiteral("BEATRIZ"));
        QCOMPARE(textAt(items, 780, 4650), QStringLiteral("CARLOS"));
        int line = 4200 + 2 * 250 + 250 + 100;
        // Two rows are drawn but three are counted: 10,50 + 0,05 + 500,00 = 510,55, where the
        // 500,00 is the debit without a registered client.
        QCOMPARE(textAt(items, 2200, line), QStringLiteral("3"));
        QCOMPARE(textAt(items, 8950, line), ReportNumbers::rightAligned(QStringLiteral("510,55"), 17));
        // The next group starts 300 below the footer line at 5050, so its heading stands at 5450
        // and its first row at 5750.
        line += 300;
        QCOMPARE(textAt(items, 780, line + 100), QStringLiteral("01 - Débito não efetuado - Insuficiência de fundos"));
        line += 200;
        QCOMPARE(textAt(items, 780, line + 200), QStringLiteral("ANA"));
        QCOMPARE(count(items, QStringLiteral("DORA")), 0);
        QCOMPARE(count(items, QStringLiteral("Quantidade:")), 2);
        // ANA appears once, for code 01; her debit with '0A' must not be drawn under any group.
        QCOMPARE(count(items, QStringLiteral("ANA")), 1);
    }

    // The title follows the movement code of the page's first row; an
    // account of 10 characters or more is printed without leading blanks.
    void critiqueTitleAndAccounts_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("printed");
        QTest::newRow("9 characters") << QStringLiteral("1.234.567") << QStringLiteral(" 1.234.567");
        QTest::newRow("10 characters") << QStringLiteral("23.456.789") << QStringLiteral("23.456.789");
        QTest::newRow("11 characters") << QStringLiteral("12.345.678-") << QStringLiteral("12.345.678-");
        QTest::newRow("13 characters") << QStringLiteral("123.456.789-0") << QStringLiteral("123.456.789-0");
    }
    void critiqueTitleAndAccounts()
    {
        QFETCH(QString, account);
        QFETCH(QString, printed);
        // The account is passed as a quoted SQL literal. The added UPDATE turns the debit into
        // movement 1, which changes the title from the normal debit to the cancellation.
        m_folder->sql(debitsAnswered(1, u'\'' + account + u'\'')
                      + QStringLiteral(";UPDATE ZEL_Remessas SET RM_Cod_Movimento = 1 WHERE RM_NSA_Ret = 5"));
        CritiquePreview critique(*m_context, 1, 5, QStringLiteral("RET0005.Dbt"));
        const QList<DrawnItem> items = page(critique, 1);
        QCOMPARE(textAt(items, 800, 1000), QString(13, u' ') + QStringLiteral("CRÍTICA DE RETORNO DE CANCELAMENTO"));
        QCOMPARE(textAt(items, 5350, 4450), printed);
    }

    // Only a movement code of 0 is a normal debit: a debit with none is not.
    void critiquePageTitleFollowsItsFirstRow_data()
    {
        QTest::addColumn<QString>("movement"); // of the first row of page 2
        QTest::addColumn<QString>("title");
        QTest::newRow("cancellation") << "1"
                                      << "CRÍTICA DE RETORNO DE CANCELAMENTO";
        QTest::newRow("no movement code") << "NULL"
                                          << "CRÍTICA DE RETORNO DE CANCELAMENTO";
        QTest::newRow("normal debit") << "0"
                                      << "CRÍTICA DE RETORNO DE DÉBITO NORMAL";
    }
    void critiquePageTitleFollowsItsFirstRow()
    {
        QFETCH(QString, movement);
        QFETCH(QString, title);
        // Row 12 is the first on page 2, so changing its movement alone must leave the title of
        // page 1 as it was. The movement is text placed in the SQL, which lets NULL be written
        // like a number.
        m_folder->sql(debitsAnswered(12) + QStringLiteral(";UPDATE ZEL_Remessas SET RM_Cod_Movimento = ") + movement
                      + QStringLiteral(" WHERE RM_Cta_Corrente = '3.000.012'"));
        CritiquePreview critique(*m_context, 1, 5, QStringLiteral("RET0005.Dbt"));
        QCOMPARE(textAt(page(critique, 1), 800, 1000),
                 QString(13, u' ') + QStringLiteral("CRÍTICA DE RETORNO DE DÉBITO NORMAL"));
        QCOMPARE(textAt(page(critique, 2), 800, 1000), QString(13, u' ') + title);
    }

    // The drawn reports show the program folder's logo, in any letter case,
    // and go without one that is missing.
    void logoOfTheProgramFolder_data()
    {
        QTest::addColumn<QString>("logo"); // the file's name, empty for none
        QTest::newRow("none") << QString();
        QTest::newRow("as named") << u"Logovel.gif"_qs;
        QTest::newRow("in capitals") << u"LOGOVEL.GIF"_qs;
    }
    void logoOfTheProgramFolder()
    {
        QFETCH(QString, logo);
        // The logo is copied out of the program's resources into the test folder, under the name
        // that the data row gives.
        if (!logo.isEmpty())
            QVERIFY(QFile::copy(QStringLiteral(":/reports/Logovel.gif"), m_folder->file(logo)));
        CritiquePreview critique(*m_context, 1, 3, QStringLiteral("RET0003.Dbt"));
        const QList<DrawnItem> items = page(critique, 1);
        const auto picture = std::find_if(items.begin(), items.end(),
                                          [](const DrawnItem &item) { return item.kind == DrawnItem::Kind::Picture; });
        // A failed QCOMPARE leaves the test, so the iterator is read below only when a picture was
        // expected and found.
        QCOMPARE(picture != items.end(), !logo.isEmpty());
        if (!logo.isEmpty())
            QCOMPARE(QPoint(picture->x, picture->y), QPoint(780, 100));
    }

    // A critique without rows opens no report: open() returns null, one message is shown, and
    // emptyCritique() tells the caller why. The title and the arrow paging are already settled
    // before open().
    void emptyCritiqueClosesTheWindow()
    {
        ReturnFileView window(*m_context, {QStringLiteral("NADA.DBT"), 3});
        QCOMPARE(window.windowTitle(), QStringLiteral("Visualizar Retorno"));
        QVERIFY(window.pagesWithArrows());
        QVERIFY(!window.open());
        QCOMPARE(m_messages.texts(), QStringList{CritiquePreview::kNoRecords});
        QVERIFY(window.emptyCritique());
    }

    // A page break follows the line that reaches the limit: 65 lines of a
    // ".Rel" (63 of a ".Rap") fill a page and a page of the header alone follows.
    void bankReportPages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastY");
        QTest::newRow(".Rel 64") << QStringLiteral("R.Rel") << 64 << 1 << 14900;
        QTest::newRow(".Rel 65") << QStringLiteral("R.Rel") << 65 << 2 << 15100;
        QTest::newRow(".Rel 66") << QStringLiteral("R.Rel") << 66 << 2 << 15100;
        QTest::newRow(".Rap 63") << QStringLiteral("R.Rap") << 63 << 2 << 15000;
        QTest::newRow(".Rap 64") << QStringLiteral("R.Rap") << 64 << 2 << 15000;
    }
    void bankReportPages()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        QFETCH(int, pages);
        QFETCH(int, lastY);
        const bool rel = name.endsWith(QLatin1String("Rel"));
        QList<QByteArray> records;
        for (int i = 1; i <= lines; ++i)
            records << (rel ? "LINHA " + QByteArray::number(i) : "J" + QByteArray::number(i).rightJustified(6, '0'));
        // The local variable lines hides the helper function of that name, hence the qualified
        // call.
        m_folder->write(QStringLiteral("Ret_Proc/") + name, test::lines(records));
        ReturnFileView window(*m_context, {name});
        QCOMPARE(window.windowTitle(), QStringLiteral("Imprimir Retorno"));
        QVERIFY(!window.pagesWithArrows());
        const std::unique_ptr<Report> report = window.open();
        QVERIFY(report);
        QCOMPARE(report->pageCount(), pages);
        const QList<DrawnItem> first = page(*report, 1);
        const int firstY = rel ? 2300 : 2600;
        const int perPage = rel ? 65 : 63;
        const QString firstText = rel ? QStringLiteral("LINHA 1") : RapFilePrint::formatJLine("J000001");
        QCOMPARE(textAt(first, 780, firstY), firstText);
        QVERIFY(textAt(first, 780, lastY) != QStringLiteral("<nothing>"));
        // Nothing may stand one line below the last, which shows that the break came right after
        // the line that reached the limit.
        QCOMPARE(textAt(first, 780, lastY + 200), QStringLiteral("<nothing>"));
        QCOMPARE(textAt(first, 2000, 1800), name);
        if (pages == 1)
            return;
        const QList<DrawnItem> second = page(*report, 2);
        QCOMPARE(textAt(second, 9000, 300), QStringLiteral("Página :       0002"));
        // A file that fills page 1 exactly leaves page 2 without lines; with one line more, that
        // line is the first on page 2.
        QCOMPARE(textAt(second, 780, firstY) == QStringLiteral("<nothing>"), lines == perPage);
    }

    void jLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("printed");
        // The number loses its leading zeros, "000042" to "42", while "000012" is kept as it
        // stands. Dates are turned from 20240305 into 05/03/2024.
        const QString full = QString(7, u' ') + QStringLiteral("42") + QString(7, u' ') + QStringLiteral("05/03/2024")
            + QString(14, u' ') + QStringLiteral("000012") + QString(13, u' ') + QStringLiteral("06/03/2024");
        // The last two of the 17 digits are the decimals, so 12345 prints as 123,45, right-aligned
        // in 23 characters.
        QTest::newRow("complete") << QByteArray("J0000422024030500001200000000000012345"
                                                "20240306")
                                  << full + QString(17, u' ') + QStringLiteral("123,45");
        // A double holds whole numbers exactly up to about 9 * 10^15, so 17 nines would come out
        // rounded if the value passed through one.
        QTest::newRow("seventeen digits exact") << QByteArray("J0000422024030500001299999999999999999"
                                                              "20240306")
                                                << full + QStringLiteral(" 999.999.999.999.999,99");
        QTest::newRow("value not a number") << QByteArray("J00004220240305000012000000000000ABCDE"
                                                          "20240306")
                                            << full + QString(19, u' ') + QStringLiteral("0,00");
        // The line ends inside the first date. Dates that are not complete print nothing, not even
        // blanks of their width, while the number after the first date and the value keep theirs:
        // 7 + 20 + 13 + 23 blanks. A missing value stays blank instead of 0,00.
        QTest::newRow("short line") << QByteArray("J000042202403")
                                    << QString(7, u' ') + QStringLiteral("42") + QString(7 + 20 + 13 + 23, u' ');
    }
    void jLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, printed);
        QCOMPARE(RapFilePrint::formatJLine(line), printed);
    }

    void rapPrintsOnlyUpperCaseJAndTheName()
    {
        m_folder->write(QStringLiteral("Reimpressao/B.Rap"),
                        lines({record('A', {{23, "EMPRESA UM"}}), "X", "j000001", "J000002"}));
        // The folder and the file are asked for in another letter case than they were written in,
        // so both must be found regardless of case.
        m_context->useParameters({.reprints = m_folder->file(QStringLiteral("REIMPRESSAO"))});
        // The view is a temporary that is gone after this statement, so the report must not depend
        // on it when it is drawn below.
        const std::unique_ptr<Report> report = ReturnFileView(*m_context, {QStringLiteral("b.rap"), 0, true}).open();
        QVERIFY(report);
        const QList<DrawnItem> items = page(*report, 1);
        // The name from record A is filled with blanks to 20 characters.
        QCOMPARE(textAt(items, 8900, 1800), QStringLiteral("EMPRESA UM") + QString(10, u' '));
        QCOMPARE(textAt(items, 780, 2200), RapFilePrint::kHeading);
        // Lines that are not printed still take up their place: "J000002" is the fourth line of
        // the file and stands at 2600 + 3 * 200, with the lower-case line's place above it left
        // empty.
        QCOMPARE(textAt(items, 780, 2600 + 3 * 200), RapFilePrint::formatJLine("J000002"));
        QCOMPARE(textAt(items, 780, 2600 + 2 * 200), QStringLiteral("<nothing>"));
    }
};

QTEST_MAIN(DrawnReportsTest)
#include "drawn_reports_test.moc"
