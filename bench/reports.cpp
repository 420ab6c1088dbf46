// Times the reports on one synthetic program folder of N debits (default
// 1,000,000): the critique of an N-debit return in frmRetorno and in its
// printed form, the borderô of an N-debit lot, each opened on its first page
// and paged through; a 1,000-page PDF in this process and through zel-batch;
// and the peak memory of each step, which must not grow with the pages shown.
//
// Company 1's lot 7 holds the N debits, all answered by its return 5
// "RET0005.Dbt" with a few codes; its lot 8 fills a borderô of 1,000 pages;
// company 2 shares both numbers with a tenth of N debits.
//
//   bench_reports [N]

#include "support/Accounts.h"
#include "support/Arguments.h"
#include "support/BatchRun.h"
#include "support/BenchMessages.h"
#include "support/Measure.h"
#include "support/NoScreens.h"
#include "support/ReturnRecords.h"
#include "support/TestProgramFolder.h"

#include "app/AppContext.h"
#include "database/Database.h"
#include "reports/BorderoReport.h"
#include "reports/CritiquePreview.h"
#include "reports/CritiqueReport.h"
#include "reports/LotDebitsCheck.h"
#include "reports/ReportOutput.h"
#include "reports/screens/FrmRetornoScreen.h"
#include "reports/screens/ReportWindow.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>

#include <cstdio>
#include <functional>
#include <memory>

using namespace zel;
using namespace zel::test;

namespace {

// fill, the batch arguments and the reports built below all use these numbers, so a change here
// moves the data and the steps that read it together.
constexpr int kLot = 7;
constexpr int kPdfLot = 8;
// 42 + 45,954 - 6 gives 45,990 debits. The count follows the rows a borderô page holds, so it has
// to be worked out again when that layout changes, or the lot no longer fills exactly 1,000 pages.
constexpr int kPdfLotDebits = 42 + 999 * 46 - 6; // 1,000 borderô pages, the totals on the last
constexpr int kReturn = 5;
constexpr int kPdfPages = 1000;
// At 65 lines a page 1,000 pages hold 65,000 lines; 64,999 still reach the last page without
// filling it.
constexpr int kRelLines = 65 * kPdfPages - 1; // 1,000 pages of a ".Rel"
const QString kReturnFile = QStringLiteral("RET0005.Dbt");

// The return code of debit i: mostly "00", some of three other codes.
const char *codeOf(qint64 i)
{
    // The tests run in order and the first match wins: 0, 7 and 91 (7 x 13) give "01", 13 gives
    // "04", 101 gives "02", and 1 falls through to "00".
    return i % 7 == 0 ? "01" : i % 13 == 0 ? "04" : i % 101 == 0 ? "02" : "00";
}

// Rows depend on the index alone, so two runs with the same N work on the same data.
void fill(const TestProgramFolder &folder, qint64 n)
{
    folder.fill([n](const QSqlDatabase &db) {
        // The code, agreement, name and abbreviation of company 1 are repeated in main's
        // useCompany call; keep the two in step.
        Database::exec(db,
                       "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                       "VALUES (1, '123456', 'SÃO JOSÉ LTDA', 'AB'), (2, '654321', 'OUTRA', 'CD')");
        QSqlQuery client =
            Database::prepare(db, "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) VALUES (?, ?, ?)");
        QSqlQuery debit = Database::prepare(
            db,
            "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento, RM_Vlr_Debito,"
            " RM_Dta_Vencimento, RM_Cod_Retorno, RM_NSA_Ret, RM_Nm_Arq_Ret) VALUES (?, ?, ?, 0, ?, '10/01/2027', ?,"
            " ?, ?)");
        for (qint64 i = 0; i < n; ++i) {
            // Names in an order unrelated to the accounts and the ids.
            const quint32 scrambled = quint32(i) * 2654435761u;
            const QString account = validAccount(i);
            // The product wraps at 32 bits and is cut to seven digits: debit 1 gives 2654435761 %
            // 9999991 = 4438146, hence "CLIENTE 4438146". Two clients may share a name; the
            // account is what ties a client to its debits.
            Database::run(client,
                          {account, QStringLiteral("CLIENTE %1").arg(scrambled % 9999991, 7, 10, QChar(u'0')), i});
            // Amounts run from 1.00 to 1000.99 and then start again; debit 12345 is worth 123.45 +
            // 1 = 124.45.
            Database::run(debit, {1, kLot, account, (i % 100000) / 100.0 + 1, codeOf(i), kReturn, kReturnFile});
        }
        // These rows differ from company 1's in the company and the file name but not in lot or
        // return number. A report that selected by number alone would take them in and show too
        // many pages.
        for (qint64 i = 0; i < n / 10; ++i)
            Database::run(debit, {2, kLot, validAccount(i), 2.5, "00", kReturn, QStringLiteral("OUTRO.Dbt")});
        // Stepping by 11 and wrapping at N keeps each account among those given a client above, in
        // another order than the debits of the first lot. The three return columns stay null, so
        // this lot is unanswered.
        for (qint64 i = 0; i < kPdfLotDebits; ++i)
            Database::run(debit, {1, kPdfLot, validAccount(i * 11 % n), 9.99, QVariant(), QVariant(), QVariant()});
    });
}

// The bank's files the batch runs print: the return's header and a long ".Rel".
void writeFiles(const TestProgramFolder &folder)
{
    // The header carries the same number as kReturn and the file the name stored in the debits, so
    // the database and the folder describe one return.
    folder.write(QStringLiteral("Ret_Proc/") + kReturnFile, lines({returnHeader("2", "1234", "000005")}));
    QFile rel(folder.file(QStringLiteral("Ret_Proc/BANCO.Rel")));
    if (!rel.open(QIODevice::WriteOnly))
        qFatal("cannot write BANCO.Rel");
    // Lines are numbered from 1 and end in CR LF; the file is closed when rel goes out of scope.
    for (int i = 1; i <= kRelLines; ++i)
        rel.write(QByteArray("LINHA ").append(QByteArray::number(i)).append(" DO RELATORIO DO BANCO\r\n"));
}

// Prints each step as it ends and counts the misses; main turns that count into the closing line
// and the exit status.
class Results {
public:
    // One timed step: its time against its limit, and the peak memory so far.
    void add(const char *what, double ms, double limitMs)
    {
        // A limit of 0 means the time is reported but cannot fail. Otherwise the time must stay
        // below the limit: exactly 100.0 ms against 100 counts as SLOW.
        const bool ok = limitMs <= 0 || ms < limitMs;
        m_failures += ok ? 0 : 1;
        if (limitMs > 0)
            std::printf("%-52s %9.1f ms (limit %6.0f) %-4s peak %7.1f MiB\n", what, ms, limitMs, ok ? "ok" : "SLOW",
                        peakMiB());
        else
            std::printf("%-52s %9.1f ms                    peak %7.1f MiB\n", what, ms, peakMiB());
        // Shows the line at once even when the output goes to a pipe, and keeps it if a later step
        // ends the program through qFatal.
        std::fflush(stdout);
    }
    // For results that are right or wrong rather than fast or slow; a wrong one counts as a
    // failure just like a missed limit.
    void check(const char *what, bool ok, const QString &detail)
    {
        m_failures += ok ? 0 : 1;
        std::printf("%-52s %s %s\n", what, qPrintable(detail), ok ? "ok" : "WRONG");
    }
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};

// The slowest of a few page turns.
double slowestOf(const std::vector<std::function<void()>> &turns)
{
    // Each turn is timed by itself, so one slow page cannot hide in an average. An empty list
    // gives 0.
    double slowest = 0;
    for (const auto &turn : turns)
        slowest = std::max(slowest, millisecondsOf(turn));
    return slowest;
}

// frmRetorno on the ".Dbt" of the N-debit return: shown, its page drawn,
// then ">>" and "<<" pressed, and the core's far pages drawn.
void timeFrmRetorno(AppContext &context, Results &results, qint64 n)
{
    // Declared outside the timed step because the button presses below need the same window.
    std::unique_ptr<FrmRetornoScreen> screen;
    results.add("frmRetorno: opened on page 1", millisecondsOf([&] {
                    screen = std::make_unique<FrmRetornoScreen>(context, ChosenFile{kReturnFile, kReturn});
                    screen->show();
                    // show() alone leaves the painting to the event loop; handling the events here
                    // brings the first drawing into the measured time.
                    QApplication::processEvents();
                }),
                5000);
    // The buttons are found by their object names, so renaming them in the screen leaves these
    // pointers null and the clicks below crash.
    auto *next = screen->findChild<QPushButton *>(QStringLiteral("Cmd1"));
    auto *previous = screen->findChild<QPushButton *>(QStringLiteral("Cmd0"));
    // The list holds 20 copies of one function, and each click goes on from the page the one
    // before it reached. The '<<' step then walks back over the same pages.
    results.add("frmRetorno: '>>' (slowest of 20)",
                slowestOf(std::vector<std::function<void()>>(20, [&] { next->click(); })), 100);
    results.add("frmRetorno: '<<' (slowest of 20)",
                slowestOf(std::vector<std::function<void()>>(20, [&] { previous->click(); })), 100);
    screen.reset();

    // From here on the critique is driven directly, without a window, which lets the pages be
    // counted and drawn by number.
    CritiquePreview critique(context, 1, kReturn, kReturnFile);
    const int pages = critique.pageCount();
    // Rounds up, since a partly filled last page still counts: with 20 rows a page, 40 debits
    // would need 2 pages and 41 would need 3.
    const qint64 expected = n / CritiquePreview::kRowsPerPage + (n % CritiquePreview::kRowsPerPage ? 1 : 0);
    results.check("frmRetorno: Total_Paginas", pages == expected, QString::number(pages));
    // Far pages get the same 100 ms as a neighbouring one, so finding a page must not take time
    // that grows with its number.
    results.add("frmRetorno: a middle page and the last page drawn",
                slowestOf({
                    [&] { ReportOutput::pageImage(critique, pages / 2, 1.0 / 15); },
                    [&] { ReportOutput::pageImage(critique, pages, 1.0 / 15); },
                }),
                100);
}

// A banded report in its report window: opened on page 1, then the next
// pages, a middle page and the last page.
void timeReportWindow(AppContext &context, Results &results, const char *name, double openLimitMs,
                      const std::function<std::unique_ptr<Report>()> &build)
{
    std::unique_ptr<ReportWindow> window;
    const QByteArray title(name);
    // build() runs inside the timed step, so making the report counts towards the opening limit,
    // as do showing the window and its first painting.
    results.add(title + ": opened on page 1", millisecondsOf([&] {
                    window = std::make_unique<ReportWindow>(context, build(), QString::fromLatin1(name),
                                                            QString::fromLatin1(name));
                    window->show();
                    QApplication::processEvents();
                }),
                openLimitMs);
    const int pages = window->report()->pageCount();
    std::printf("%-52s %d\n", qPrintable(title + ": pages"), pages);
    // Reads the current page anew for each turn, so the 20 turns show 20 successive pages.
    results.add(title + ": next page (slowest of 20)",
                slowestOf(std::vector<std::function<void()>>(20, [&] { window->showPage(window->page() + 1); })), 100);
    // Timed without a limit. It comes before the next step, so the 100 ms there apply to a report
    // that has already been taken to its end.
    results.add(title + ": the last page", millisecondsOf([&] { window->showPage(pages); }), 0);
    results.add(title + ": a middle page, the page before the last (slowest)",
                slowestOf({
                    [&] { window->showPage(pages / 2); },
                    [&] { window->showPage(pages - 1); },
                }),
                100);
    // Starts the high-water mark afresh, so the peak printed next belongs to the 1,000 page turns
    // and not to the opening.
    resetPeakMemory();
    results.add(title + ": 1,000 further pages shown", millisecondsOf([&] {
                    // Spreads the turns evenly over the report: with 20,000 pages it shows 20, 40
                    // and so on up to 20,000. With fewer than 1,000 pages the first quotients are
                    // 0 and are raised to page 1. The product is taken in 64 bits so that it
                    // cannot overflow an int.
                    for (int page = 1; page <= kPdfPages; ++page)
                        window->showPage(int(std::max<qint64>(1, qint64(page) * pages / kPdfPages)));
                }),
                0);
}

// The first `pages` pages of a report.
class FirstPages final : public Report {
public:
    // Keeps a reference, so the wrapped report must outlive this object. A shorter report keeps
    // its own page count, and page numbers pass through unchanged.
    FirstPages(Report &report, int pages)
        : m_report(report)
        , m_pages(std::min(pages, report.pageCount()))
    {
    }
    int pageCount() const override { return m_pages; }
    void drawPage(int page, DrawingSurface &surface) override { m_report.drawPage(page, surface); }
    QPoint origin() const override { return m_report.origin(); }

private:
    Report &m_report;
    int m_pages;
};

// Expects the main connection to be open, closes it while zel-batch works and opens it again
// before returning, since main closes it afterwards.
void timePdfs(AppContext &context, Results &results, const TestProgramFolder &folder)
{
    {
        // The block ends the report's life before the connection it was built on is closed below.
        CritiqueReport printed(context, 1, kReturn, kReturnFile);
        FirstPages first(printed, kPdfPages);
        const QString pdf = folder.file(QStringLiteral("critica.pdf"));
        resetPeakMemory();
        results.add("PDF of the printed critique's first 1,000 pages", millisecondsOf([&] {
                        if (ReportOutput::writePdf(first, pdf) != ReportOutput::Outcome::Done)
                            qFatal("PDF not written");
                    }),
                    5000);
        QFile::remove(pdf);
    }

    // zel-batch is a process of its own that opens the same folder, so this one lets go of the
    // database first.
    Database::close(Database::kMain);
    const auto batch = [&](const char *what, const QStringList &arguments) {
        const BatchRun run = runBatch(QStringList{"--pasta", folder.path(), "relatorio"} + arguments
                                          + QStringList{"--pdf", folder.file(QStringLiteral("lote.pdf"))},
                                      -1);
        // A failed run would give a meaningless time, so it stops the benchmark and prints what
        // the program wrote.
        if (run.exitCode != 0)
            qFatal("zel-batch failed: %s", qPrintable(run.lines.join(u'\n') + run.errors.join(u'\n')));
        // The verdict printed here is not counted; the combined step after both runs is what can
        // raise the failure count.
        std::printf("%-52s %9.1f ms (limit %6.0f) %-4s peak %7.1f MiB (zel-batch)\n", what, run.milliseconds, 5000.0,
                    run.milliseconds < 5000 ? "ok" : "SLOW", run.peakMiB);
        results.check("  its PDF", QFile::exists(folder.file(QStringLiteral("lote.pdf"))), QString());
        // Both runs write to the same name. Without this the file check of the second run could be
        // met by the PDF of the first.
        QFile::remove(folder.file(QStringLiteral("lote.pdf")));
        return run.milliseconds;
    };
    const double bordero =
        batch("zel-batch: borderô of lot 8 as PDF", {"bordero", "--empresa", "1", "--lote", QString::number(kPdfLot)});
    const double rel = batch("zel-batch: .Rel of 1,000 pages as PDF", {"arquivo", "BANCO.Rel"});
    // The slower of the two stands for both, so together they add at most one failure. The peak on
    // this line is this process's own, not that of zel-batch.
    results.add("  (both under 5 s)", std::max(bordero, rel), 5000);
    Database::open(folder.database(), Database::kMain);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks the platform as it is built. A value already set
    // is kept, so the windows can be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 n = rowCount(argc, argv);

    const TestProgramFolder folder({"Ret_Proc", "Reimpressao", "EDI"});
    folder.setParametros(folder.file("EDI"), folder.file("EDI"), QStringLiteral("/"), folder.file("Reimpressao"));
    QFile::copy(QStringLiteral(ZEL_FIXTURES_DIR "/../../resources/Logovel.gif"), folder.file("Logovel.gif"));
    const double built = millisecondsOf([&] {
        fill(folder, n);
        writeFiles(folder);
    });
    std::printf("N = %lld debits answered by one return, filled in %.1f s, peak %.1f MiB\n", n, built / 1e3, peakMiB());

    // The context is built from these three objects, so they are declared first and destroyed
    // after it.
    BenchMessages messages(BenchMessages::Echo::Print);
    NoScreens screens;
    SystemClock clock;
    AppContext context(messages, screens, clock, folder.path());
    context.useCompany({.code = 1,
                       .abbreviation = QStringLiteral("AB"),
                       .agreement = QStringLiteral("123456"),
                       .name = QStringLiteral("SÃO JOSÉ LTDA")});
    context.useParameters({.reprints = folder.file("Reimpressao")});
    Database::open(folder.database(), Database::kMain);
    Results results;
    // Drops the peak reached while filling the folder, which would otherwise cover that of the
    // first steps.
    resetPeakMemory();

    timeFrmRetorno(context, results, n);
    resetPeakMemory();
    timeReportWindow(context, results, "printed critique", 5000,
                     [&] { return std::make_unique<CritiqueReport>(context, 1, kReturn, kReturnFile); });
    resetPeakMemory();
    // Has no time limit, but the lot must be accepted: a refusal ends the run, because the borderô
    // timed next is printed from that lot.
    results.add("borderô: the picker's verifica_remessa", millisecondsOf([&] {
                    if (!LotDebitsCheck::verifica_remessa(context, kLot))
                        qFatal("lot refused");
                }),
                0);
    timeReportWindow(context, results, "borderô", 1000,
                     [&] { return std::make_unique<BorderoReport>(context, context.company(), kLot, QStringLiteral("DAAB0007.txt")); });
    timePdfs(context, results, folder);
    Database::close(Database::kMain);
    std::printf("%s\n", results.failures() == 0 ? "all within their limits" : "SOME LIMITS MISSED");
    // A script can tell from the status alone whether a limit was missed or a check was wrong.
    return results.failures() == 0 ? 0 : 1;
}
