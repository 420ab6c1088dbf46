// Times the lots on one synthetic program folder of N clients (default
// 1,000,000) and 99 smaller lots of company 1 (100 lots in the register once
// the big one exists), with lots of the same numbers for company 2:
// - the generation of a lot for all N clients, beside a bare INSERT … SELECT
//   of the same rows, and as zel-batch lote runs it;
// - "Valor Único" and "Vencimento Único" on that lot beside a bare UPDATE,
//   and its deletion from the register beside a bare DELETE;
// - the lot screen's first rows and a page, the register's opening, the
//   client picker on the big lot, the proposal of the next lot number.
// Every job that writes starts from the same saved database. The peak memory
// of each job is printed; a job that misses its limit is marked SLOW and the
// program exits 1.
//
//   bench_lots [N]

#include "support/Accounts.h"
#include "support/Arguments.h"
#include "support/BatchRun.h"
#include "support/BenchMessages.h"
#include "support/Measure.h"
#include "support/NoScreens.h"
#include "support/TestProgramFolder.h"

#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "database/Database.h"
#include "database/Transaction.h"
#include "lots/LotGeneration.h"
#include "lots/LotList.h"
#include "lots/LotRegister.h"
#include "lots/LotTarget.h"
#include "lots/screens/Form2Screen.h"
#include "lots/screens/GenerationProgress.h"
#include "lots/screens/ListaLoteScreen.h"
#include "lots/screens/ListaRegLoteScreen.h"
#include "lots/screens/TipoSelecaoScreen.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace zel;
using namespace zel::test;

namespace {

constexpr int kBigLot = 100;
constexpr int kSmallLots = 99;
constexpr int kSmallLotRows = 1000;
constexpr int kNewClients = 1000;
constexpr double kRatioLimit = 1.5;

const QString kSaved = QStringLiteral("ZEL.saved");

int failures = 0;

void check(bool ok, const char *what)
{
    if (!ok) {
        ++failures;
        std::printf("WRONG: %s\n", what);
    }
}

// The job's name in a column of 38 characters, whatever their bytes.
QByteArray column(const char *job)
{
    return QString::fromUtf8(job).leftJustified(38).toUtf8();
}

// A job beside its baseline: the ratio of the best of their rounds against
// its limit. On a machine shared with other work the fastest round is the
// one least disturbed; the medians are printed too.
void reportRatio(const char *job, const std::vector<double> &workflow, const std::vector<double> &bare, double peak)
{
    const double best = *std::min_element(workflow.begin(), workflow.end());
    const double bestBare = *std::min_element(bare.begin(), bare.end());
    const double ratio = best / bestBare;
    const bool ok = ratio <= kRatioLimit;
    failures += ok ? 0 : 1;
    std::printf("%s %9.2f s %9.2f s  ratio %5.2f (limit %.1f) peak %7.1f MiB %s  (medians %.2f s, %.2f s)\n",
                column(job).constData(), best, bestBare, ratio, kRatioLimit, peak, ok ? "ok" : "SLOW", median(workflow),
                median(bare));
}

void reportTime(const char *job, double ms, double limit, double peak)
{
    const bool ok = ms < limit;
    failures += ok ? 0 : 1;
    std::printf("%s %9.1f ms (limit %.0f ms)             peak %7.1f MiB %s\n", column(job).constData(), ms, limit, peak,
                ok ? "ok" : "SLOW");
}

// What a screen's query cannot go below: `sql` read to its end.
void reportFloor(const char *what, const AppContext &context, const QString &sql)
{
    const double ms = millisecondsOf([&] {
        QSqlQuery query = Database::exec(context.database(), sql);
        while (query.next()) {
        }
    });
    std::printf("%s %9.1f ms\n", column(what).constData(), ms);
}

// Clients 0 to n-1, names in an order unrelated to the accounts, all of
// them marked, as the last lot for all clients left them; lots 1 to 99 of
// company 1 with 1,000 clients each, and the same numbers for company 2.
void fill(const TestProgramFolder &folder, qint64 n)
{
    folder.fill([n](const QSqlDatabase &db) {
        Database::exec(db,
                       "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                       "VALUES (1, '123456', 'EMPRESA A', 'AB'), (2, '456', 'EMPRESA B', 'CD')");
        QSqlQuery client = Database::prepare(db,
                                             "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp, "
                                             "CL_CNPJ_CPF, CL_Selecionado) VALUES (?, ?, ?, ?, ?)");
        for (qint64 i = 0; i < n; ++i) {
            const quint32 scrambled = quint32(i) * 2654435761u;
            const QVariant cpf = i % 3 == 0 ? QVariant() : QVariant(QString("%1").arg(i, 11, 10, QChar('0')));
            Database::run(client,
                          {validAccount(i), QString("CLIENTE %1").arg(scrambled % 9999991, 7, 10, QChar('0')),
                           QString("ID%1").arg(i), cpf, "SIM"});
        }
        QSqlQuery debit = Database::prepare(
            db,
            "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Id_Emp, RM_Cod_Movimento, "
            "RM_Vlr_Debito, RM_Dta_Vencimento, RM_Dta_Criacao, RM_Hra_Criacao) "
            "VALUES (?, ?, ?, 'ID', 0, 12.5, '10/01/2027', '2026-11-02', '10:11:12')");
        for (int company = 1; company <= 2; ++company) {
            for (int lot = 1; lot <= kSmallLots; ++lot) {
                for (int i = 0; i < kSmallLotRows; ++i)
                    Database::run(debit, {company, lot, validAccount((lot * kSmallLotRows + i) % n)});
            }
        }
    });
}

void copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s", qPrintable(from));
}

void save(const TestProgramFolder &folder)
{
    Database::close(Database::kMain);
    copyFile(folder.database(), folder.file(kSaved));
    Database::open(folder.database(), Database::kMain);
}

void restore(const TestProgramFolder &folder)
{
    Database::close(Database::kMain);
    copyFile(folder.file(kSaved), folder.database());
    Database::open(folder.database(), Database::kMain);
}

qint64 scalar(const AppContext &context, const QString &sql)
{
    return Database::scalar(context.database(), sql).toLongLong();
}

// One statement in one transaction.
void bare(const AppContext &context, const QString &sql)
{
    Transaction transaction(context.database());
    Database::exec(context.database(), sql);
    transaction.commit();
}

QString dueDate()
{
    QDate day = QDate::currentDate().addDays(1);
    while (day.dayOfWeek() >= Qt::Saturday)
        day = day.addDays(1);
    return day.toString("dd/MM/yyyy");
}

struct Bench {
    const TestProgramFolder &folder;
    AppContext &context;
    BenchMessages &messages;
    qint64 n;
};

// Three rounds of the bare INSERT … SELECT and of the generation the
// new-lot screen runs, each from the saved folder, then zel-batch lote.
// Leaves the folder with the big lot, saved.
void timeGeneration(Bench &bench)
{
    AppContext &context = bench.context;
    std::vector<double> bareRounds, workflowRounds;
    double peak = 0;
    QLabel label;
    for (int round = 1; round <= 3; ++round) {
        restore(bench.folder);
        bareRounds.push_back(millisecondsOf([&] {
                                 bare(context,
                                      QString("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, "
                                              "RM_Cta_Corrente, RM_CNPJ_CPF, RM_Id_Emp, RM_Cod_Movimento, "
                                              "RM_Dta_Criacao, RM_Hra_Criacao) SELECT 1, %1, "
                                              "CL_Cta_Corrente, CL_CNPJ_CPF, COALESCE(CL_Id_Emp, ''), 0, "
                                              "'2026-12-31', '10:00:00' FROM ZEL_Clientes")
                                          .arg(kBigLot));
                             })
                             / 1e3);
        check(scalar(context, QString("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_NSA_Rem = %1").arg(kBigLot))
                  == bench.n,
              "bare generation rows");
        restore(bench.folder);
        resetPeakMemory();
        GenerationProgress progress(&label);
        workflowRounds.push_back(millisecondsOf([&] {
                                     const auto generated =
                                         LotGeneration(context, {kBigLot, 1, 0})
                                             .run(LotGeneration::Source::AllClients,
                                                  [&](qint64 written, qint64 total) { progress(written, total); });
                                     check(generated.outcome == LotGeneration::Outcome::Generated, "generated");
                                 })
                                 / 1e3);
        peak = std::max(peak, peakMiB());
        std::printf("generation round %d: bare %.2f s, LotGeneration %.2f s, label '%s'\n", round, bareRounds.back(),
                    workflowRounds.back(), qPrintable(label.text()));
    }
    check(scalar(context,
                 QString("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Emp = 1 AND RM_NSA_Rem = %1").arg(kBigLot))
              == bench.n,
          "generated rows");
    reportRatio("generation, all clients (screen)", workflowRounds, bareRounds, peak);

    restore(bench.folder);
    Database::close(Database::kMain);
    const BatchRun batch = runBatch({"--pasta", bench.folder.path(), "lote", "--empresa", "1", "--lote",
                                     QString::number(kBigLot), "--valor", "10,50", "--vencimento", dueDate()},
                                    -1);
    Database::open(bench.folder.database(), Database::kMain);
    check(batch.exitCode == 0, "zel-batch lote");
    std::printf("%s %9.2f s (generation, value and due date in one run)  peak %7.1f MiB\n",
                column("zel-batch lote").constData(), batch.milliseconds / 1e3, batch.peakMiB);
    restore(bench.folder);
    LotGeneration(context, {kBigLot, 1, 0}).run(LotGeneration::Source::AllClients, {});
    save(bench.folder);
}

// A workflow beside its bare statement, three rounds each from the saved
// folder: `ready` prepares the workflow after the restore and returns the
// step that is timed. The folder holds the last round's result afterwards.
void timeBesideBare(Bench &bench, const char *job, const QString &bareSql,
                    const std::function<std::function<void()>()> &ready)
{
    std::vector<double> bareRounds, workflowRounds;
    double peak = 0;
    for (int round = 1; round <= 3; ++round) {
        restore(bench.folder);
        bareRounds.push_back(millisecondsOf([&] { bare(bench.context, bareSql); }) / 1e3);
        restore(bench.folder);
        const std::function<void()> step = ready();
        resetPeakMemory();
        workflowRounds.push_back(millisecondsOf(step) / 1e3);
        peak = std::max(peak, peakMiB());
    }
    reportRatio(job, workflowRounds, bareRounds, peak);
}

// "Valor Único" or "Vencimento Único" typed on the lot beside the bare UPDATE.
void timeSingleUpdate(Bench &bench, const char *job, const QString &typed, const QString &bareSql,
                      bool (LotList::*action)())
{
    timeBesideBare(bench, job, bareSql, [&]() -> std::function<void()> {
        auto lot = std::make_shared<LotList>(bench.context, kBigLot);
        lot->activate();
        bench.messages.typed = typed;
        return [lot, action, job] { check(((*lot).*action)(), job); };
    });
}

void timeDeletion(Bench &bench)
{
    const QString bareSql = QString("DELETE FROM ZEL_Remessas WHERE RM_Cod_Emp = 1 AND RM_NSA_Rem = %1").arg(kBigLot);
    timeBesideBare(bench, "lot deletion (register)", bareSql, [&]() -> std::function<void()> {
        auto lots = std::make_shared<LotRegister>(bench.context, LotRegisterMode::Delete);
        lots->activate();
        check(lots->lotOf(0) == kBigLot, "the big lot first");
        return [lots] { check(lots->deleteLot(0), "deleted"); };
    });
    check(scalar(bench.context, QString("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_NSA_Rem = %1").arg(kBigLot)) == 0,
          "no row left");
    restore(bench.folder);
}

void drawn(QTableView *grid)
{
    grid->viewport()->repaint();
}

void timeLotScreen(Bench &bench)
{
    resetPeakMemory();
    ListaLoteScreen screen(bench.context, ScreenRequest::carrying(ScreenNames::Lista_Lote, LotTarget{kBigLot, 1, 0}));
    reportTime("lot screen: first rows drawn", millisecondsOf([&] {
                   screen.show();
                   QApplication::processEvents();
                   drawn(screen.grid());
               }),
               300, peakMiB());
    check(screen.findChild<QLineEdit *>("Total")->text() == QString::number(bench.n) + u' ', "lot total");
    QScrollBar *bar = screen.grid()->verticalScrollBar();
    auto scrolled = [&](int to) {
        return millisecondsOf([&] {
            bar->setValue(to);
            drawn(screen.grid());
        });
    };
    double slowest = 0;
    for (int page = 1; page <= 5; ++page)
        slowest = std::max(slowest, scrolled(bar->value() + bar->pageStep()));
    reportTime("lot screen: a page down (slowest of 5)", slowest, 50, peakMiB());
    reportTime("lot screen: the middle of the lot", scrolled(bar->maximum() / 2), 50, peakMiB());
    reportTime("lot screen: the end of the lot", scrolled(bar->maximum()), 50, peakMiB());
    screen.hide();
}

void timeRegister(Bench &bench)
{
    resetPeakMemory();
    ScreenRequest request(ScreenNames::Lista_Reg_Lote, LotRegisterMode::Consult);
    ListaRegLoteScreen screen(bench.context, request);
    reportTime("register: opened with 100 lots", millisecondsOf([&] {
                   screen.show();
                   QApplication::processEvents();
                   drawn(screen.grid());
               }),
               300, peakMiB());
    check(screen.grid()->model()->rowCount() == kSmallLots + 1, "100 lots listed");
    screen.hide();
    reportFloor("  the bare sums of the groups", bench.context,
                "SELECT RM_NSA_Rem, SUM(CAST(ROUND(RM_Vlr_Debito * 100) AS INTEGER)) FROM ZEL_Remessas "
                "WHERE RM_Cod_Emp = 1 GROUP BY RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento");
}

// The clients added after the big lot are the ones the picker lists.
void timePicker(Bench &bench)
{
    bench.folder.fill([&](const QSqlDatabase &db) {
        QSqlQuery client = Database::prepare(
            db, "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Selecionado) VALUES (?, ?, 'NAO')");
        for (qint64 i = bench.n; i < bench.n + kNewClients; ++i)
            Database::run(client, {validAccount(i), QString("NOVO %1").arg(i)});
    });
    resetPeakMemory();
    std::unique_ptr<Form2Screen> screen;
    reportTime("picker: clients missing from the lot", millisecondsOf([&] {
                   screen = std::make_unique<Form2Screen>(
                       bench.context, ScreenRequest::carrying(ScreenNames::Form2, LotTarget{kBigLot, 1, 0}));
                   screen->show();
                   QApplication::processEvents();
                   drawn(screen->grid());
               }),
               1000, peakMiB());
    check(screen->grid()->model()->rowCount() == kNewClients, "picker rows");
    screen->hide();
    reportFloor("  one bare pass over the clients", bench.context,
                QString("SELECT COUNT(*) FROM ZEL_Clientes LEFT JOIN ZEL_Remessas ON RM_Cod_Emp = 1 AND "
                        "RM_NSA_Rem = %1 AND RM_Cta_Corrente = CL_Cta_Corrente WHERE RM_Id IS NULL")
                    .arg(kBigLot));
}

void timeProposal(Bench &bench)
{
    resetPeakMemory();
    TipoSelecaoScreen screen(bench.context);
    reportTime("new lot: next number proposed", millisecondsOf([&] {
                   screen.show();
                   QApplication::processEvents();
               }),
               150, peakMiB());
    check(screen.findChild<QLineEdit *>("ProximoLote")->text() == QString::number(kBigLot + 1), "proposal");
    screen.hide();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 n = rowCount(argc, argv);

    const TestProgramFolder folder;
    const double built = millisecondsOf([&] { fill(folder, n); });
    std::printf("N = %lld clients, %d lots of %d debits for each of two companies, filled in %.1f s\n", n, kSmallLots,
                kSmallLotRows, built / 1e3);

    BenchMessages messages(BenchMessages::Echo::Quiet, Answer::Yes);
    NoScreens screens;
    SystemClock clock;
    AppContext context(messages, screens, clock, folder.path());
    context.useCompany({.code = 1, .abbreviation = "AB", .agreement = "123456", .name = "EMPRESA A"});
    Database::open(folder.database(), Database::kMain);
    save(folder);

    Bench bench{folder, context, messages, n};
    timeGeneration(bench);
    timeSingleUpdate(
        bench, "Valor Único", "10,50",
        QString("UPDATE ZEL_Remessas SET RM_Vlr_Debito = 10.5 WHERE RM_Cod_Emp = 1 AND RM_NSA_Rem = %1").arg(kBigLot),
        &LotList::singleValue);
    timeSingleUpdate(bench, "Vencimento Único", dueDate(),
                     QString("UPDATE ZEL_Remessas SET RM_Dta_Vencimento = '%1' WHERE RM_Cod_Emp = 1 AND "
                             "RM_NSA_Rem = %2")
                         .arg(dueDate())
                         .arg(kBigLot),
                     &LotList::singleDueDate);
    timeDeletion(bench);
    timeLotScreen(bench);
    timeRegister(bench);
    timeProposal(bench);
    timePicker(bench);
    std::printf("peak memory of the whole run: %.1f MiB\n", peakMiB());
    Database::close(Database::kMain);
    return failures == 0 ? 0 : 1;
}
