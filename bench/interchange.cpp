// Times, on one synthetic program folder of N debits (default 1,000,000), the
// remittance of a lot, the processing of an N-line return and the import of an
// N-line client file. Each job stands beside a bare baseline that does the same
// row work on the same SQLite file with one prepared statement in one
// transaction; a table gives the times, their ratio and the job's peak memory.
//
// One remittance holds at most 999,997 debits (its trailer counts them in six
// digits, with the header and itself): the lot takes as many as fit, the rest
// of the N and a tenth more belong to another company.
//
//   bench_interchange [N]

#include "support/Accounts.h"
#include "support/Arguments.h"
#include "support/BatchRun.h"
#include "support/BenchMessages.h"
#include "support/Measure.h"
#include "support/NoScreens.h"
#include "support/ReturnRecords.h"
#include "support/TestProgramFolder.h"

#include "app/AppContext.h"
#include "app/Suporte.h"
#include "database/Database.h"
#include "database/Transaction.h"
#include "interchange/Gerar_Remessa.h"
#include "interchange/ReturnFileAction.h"
#include "interchange/screens/ProgressDisplay.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace zel;
using namespace zel::test;

namespace {

constexpr qint64 kLargestLot = 999997;
constexpr int kLot = 7;
const QString kReturnFile = QStringLiteral("RET0007.Dbt");
const QString kClientFile = QStringLiteral("CLIENTES.Cad");

// One line of the results: the workflow, its baseline and its peak memory.
struct JobResult {
    QString job;
    double workflowSeconds;
    double baselineSeconds;
    double peakMiB;
};

// What every job works on, and where it leaves its result.
struct Bench {
    const TestProgramFolder &folder;
    AppContext &context;
    const BenchMessages &messages;
    std::vector<JobResult> results;
};

void printTable(const std::vector<JobResult> &results)
{
    std::printf("\n%-30s %11s %11s %6s %9s\n", "job", "workflow s", "baseline s", "ratio", "peak MiB");
    for (const JobResult &r : results) {
        std::printf("%-30s %11.2f %11.2f %6.2f %9.1f\n", qPrintable(r.job), r.workflowSeconds, r.baselineSeconds,
                    r.workflowSeconds / r.baselineSeconds, r.peakMiB);
    }
}

// Seconds of `job` and the peak memory while it ran.
std::pair<double, double> measured(const std::function<void()> &job)
{
    resetPeakMemory();
    const double seconds = millisecondsOf(job) / 1e3;
    return {seconds, peakMiB()};
}

// Debits 1 to `lot` are lot 7 of company 1, the `others` after them lot 7 of
// company 2; accounts come in an order unrelated to the ids.
void fill(const TestProgramFolder &folder, qint64 lot, qint64 others)
{
    folder.fill([=](const QSqlDatabase &db) {
        Database::exec(db,
                       "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                       "VALUES (1, '123456', 'SÃO JOSÉ LTDA', 'AB'), (2, '456', 'OUTRA', 'CD')");
        QSqlQuery insert = Database::prepare(
            db,
            "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Id_Emp, RM_CNPJ_CPF, "
            "RM_Cod_Movimento, RM_Vlr_Debito, RM_Dta_Vencimento, RM_Dta_Criacao, RM_Hra_Criacao) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '10/01/2027', '2026-12-20', '10:11:12')");
        for (qint64 i = 0; i < lot + others; ++i) {
            const QVariant cpf =
                i % 3 == 0 ? QVariant() : QVariant(QString("%1").arg(i, i % 3 == 1 ? 11 : 14, 10, QChar('0')));
            Database::run(insert,
                          {i + 1, i < lot ? 1 : 2, kLot, validAccount(i * 7919 % 8999999), QString("CLIENTE %1").arg(i),
                           cpf, i % 50 == 0 ? 1 : 0, (i % 100000) / 100.0});
        }
    });
}

void copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s", qPrintable(from));
}

// Every job that writes starts from the databases as filled.
void keepPristine(const TestProgramFolder &folder)
{
    copyFile(folder.database(), folder.file("ZEL.pristine"));
    copyFile(folder.file("Import.Mdb"), folder.file("Import.pristine"));
}

void restorePristine(const TestProgramFolder &folder)
{
    Database::close(Database::kMain);
    copyFile(folder.file("ZEL.pristine"), folder.database());
    copyFile(folder.file("Import.pristine"), folder.file("Import.Mdb"));
    Database::open(folder.database(), Database::kMain);
}

// The lot's rows read once with one prepared statement, formatted with
// snprintf and written with stdio: the floor any remittance writer stands on.
void remittanceBaseline(const QSqlDatabase &db, const QString &target)
{
    std::FILE *out = std::fopen(QFile::encodeName(target).constData(), "wb");
    std::fprintf(out, "A1%-20s%-20s997%-20s%s%06d04DEBITO AUTOMATICO%52s\r\n", "123456", "SAO JOSE LTDA", "VELANTIS",
                 "20270101", kLot, "");
    QSqlQuery query =
        Database::exec(db,
                       "SELECT RM_Id, RM_Id_Emp, RM_Cta_Corrente, RM_Dta_Vencimento, RM_Vlr_Debito, RM_CNPJ_CPF, "
                       "RM_Cod_Movimento FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ? "
                       "ORDER BY RM_Cta_Corrente, RM_Id",
                       {1, kLot});
    long long records = 1, total = 0;
    char line[256];
    while (query.next()) {
        const QByteArray account = query.value(2).toString().toLatin1();
        long long accountNumber = 0;
        for (const char c : account) {
            if (c >= '0' && c <= '9')
                accountNumber = accountNumber * 10 + (c - '0');
        }
        const QByteArray due = query.value(3).toString().toLatin1();
        const long long amount = std::llround(query.value(4).toDouble() * 100.0);
        const QVariant cpf = query.value(5);
        const QByteArray cpfText = cpf.toString().toLatin1();
        const char type = cpf.isNull() ? '0' : cpfText.size() == 11 ? '2' : '1';
        std::snprintf(line, sizeof line, "E%-25s    %010lld    %.4s%.2s%.2s%015lld03%-60lld%c0%014lld    %d\r\n",
                      query.value(1).toString().toLatin1().constData(), accountNumber, due.constData() + 6,
                      due.constData() + 3, due.constData(), amount, query.value(0).toLongLong(), type,
                      cpfText.toLongLong(), query.value(6).toInt());
        std::fputs(line, out);
        ++records;
        total += amount;
    }
    std::fprintf(out, "Z%06lld%017lld%126s\r\n", records + 1, total, "");
    std::fclose(out);
}

// Three rounds of the baseline and of Gerar_Remessa in this process, then the
// real zel-batch remessa with its own peak memory.
void timeRemittance(Bench &bench, qint64 lot)
{
    const TestProgramFolder &folder = bench.folder;
    std::vector<double> bare, generation;
    double peak = 0;
    const QString baselineFile = folder.file("baseline.txt");
    for (int round = 1; round <= 3; ++round) {
        bare.push_back(millisecondsOf([&] { remittanceBaseline(bench.context.database(), baselineFile); }) / 1e3);
        const auto [seconds, roundPeak] = measured([&] {
            if (Gerar_Remessa(bench.context, kLot).run() != Gerar_Remessa::Outcome::Generated)
                qFatal("generation stopped: %s", qPrintable(bench.messages.last));
        });
        generation.push_back(seconds);
        peak = std::max(peak, roundPeak);
        std::printf("remittance round %d: baseline %.2f s, Gerar_Remessa %.2f s\n", round, bare.back(), seconds);
    }
    const qint64 size = QFileInfo(folder.file("EDI/DAAB0007.Txt")).size();
    if (size != (lot + 2) * 152 || QFileInfo(baselineFile).size() != size)
        qFatal("unexpected remittance sizes");
    bench.results.push_back({"remittance (median of 3)", median(generation), median(bare), peak});

    Database::close(Database::kMain);
    const BatchRun batch = runBatch(
        {"--pasta", folder.path(), "remessa", "--empresa", "1", "--lote", QString::number(kLot), "--substituir"}, -1);
    if (batch.exitCode != 0)
        qFatal("zel-batch remessa failed");
    bench.results.push_back({"remittance (zel-batch)", batch.milliseconds / 1e3, median(bare), batch.peakMiB});
}

void writeFile(const QString &path, qint64 lines, const std::function<QByteArray(qint64)> &line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (qint64 i = 0; i < lines; ++i)
        file.write(line(i));
}

// The bare loop: read every line, cut its fields, run one prepared statement.
void bareLoop(const QString &path, const QString &sql, const std::function<QVariantList(const QByteArray &)> &values)
{
    const QSqlDatabase db = QSqlDatabase::database(Database::kMain);
    Transaction transaction(db);
    {
        QSqlQuery query = Database::prepare(db, sql);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        char buffer[4096];
        qint64 got = 0;
        while ((got = file.readLine(buffer, sizeof buffer)) > 0) {
            const QVariantList bound = values(QByteArray::fromRawData(buffer, got));
            if (bound.isEmpty())
                continue;
            for (int i = 0; i < bound.size(); ++i)
                query.bindValue(i, bound[i]);
            if (!query.exec())
                qFatal("bare loop failed");
        }
    }
    transaction.commit();
}

// The return of all N debits, as a bare loop and through the workflow, once
// as zel-batch runs it and once reporting to the screen's progress display.
void timeReturns(Bench &bench, qint64 n)
{
    const TestProgramFolder &folder = bench.folder;
    const QString edi = folder.file("EDI");
    const QByteArray header = test::lines({test::returnHeader()});
    auto leaveReturn = [&] {
        QFile::remove(folder.file("Ret_Proc/") + kReturnFile);
        writeFile(edi + u'/' + kReturnFile, n + 1,
                  [&](qint64 i) { return i == 0 ? header : test::lines({test::returnResult(QByteArray::number(i))}); });
    };
    leaveReturn();
    restorePristine(folder);
    const double bare =
        measured([&] {
            bareLoop(edi + u'/' + kReturnFile,
                     "UPDATE ZEL_Remessas SET RM_Cod_Retorno = ?, RM_Dta_Debito = ?, RM_Dta_Processamento = ?,"
                     " RM_NSA_Ret = ?, RM_Nm_Arq_Ret = ? WHERE RM_Id = ?",
                     [](const QByteArray &line) -> QVariantList {
                         if (line[0] != 'F')
                             return {};
                         const QString date =
                             QString::fromLatin1(line.mid(50, 2) + '/' + line.mid(48, 2) + '/' + line.mid(44, 4));
                         return {QString::fromLatin1(line.mid(67, 2)),   date, date, kLot, kReturnFile,
                                 line.mid(69, 60).trimmed().toLongLong()};
                     });
        }).first;

    restorePristine(folder);
    const auto [batch, batchPeak] = measured(
        [&] { ReturnFileAction(bench.context, ReturnFileAction::Mode::ProcessReturns).run(edi, kReturnFile); });
    const QString &last = bench.messages.last;
    if (!last.startsWith(u"Fim do processamento"))
        qFatal("return not processed: %s", qPrintable(last));
    bench.results.push_back({"return processing (batch)", batch, bare, batchPeak});

    leaveReturn();
    restorePristine(folder);
    QLabel counter;
    QProgressBar bar;
    ProgressDisplay display(&counter, &bar);
    const auto [screen, screenPeak] = measured([&] {
        ReturnFileAction(bench.context, ReturnFileAction::Mode::ProcessReturns)
            .run(edi, kReturnFile, [&](qint64 done, qint64 total) { display(done, total); });
    });
    bench.results.push_back({"return processing (screen)", screen, bare, screenPeak});
    std::printf("return on the screen: counter '%s', screen / batch %.2f\n", qPrintable(counter.text()),
                screen / batch);
}

// N clients: the bare loop adds them straight, the workflow stages them in
// Import.Mdb first.
void timeImport(Bench &bench, qint64 n)
{
    const TestProgramFolder &folder = bench.folder;
    const QString entrada = folder.file("Entrada");
    writeFile(entrada + u'/' + kClientFile, n, [](qint64 i) {
        return QByteArray("CLIENTE ").append(QByteArray::number(i)).leftJustified(30, ' ')
            + QByteArray("ID").append(QByteArray::number(i)).leftJustified(25, ' ')
            + validAccount(i).toLatin1().leftJustified(14, ' ') + "\r\n";
    });
    restorePristine(folder);
    const double bare =
        measured([&] {
            bareLoop(entrada + u'/' + kClientFile,
                     "INSERT OR IGNORE INTO ZEL_Clientes (CL_Nome, CL_Id_Emp, CL_Cta_Corrente, CL_Selecionado) "
                     "VALUES (?, ?, ?, 'NAO')",
                     [](const QByteArray &line) -> QVariantList {
                         QByteArray digits;
                         for (const char c : line.mid(55, 14))
                             if (c >= '0' && c <= '9')
                                 digits += c;
                         const QString formatted = Suporte::Formata_Conta(QString::fromLatin1(digits.right(8)));
                         if (!Suporte::Valida_Conta(formatted))
                             return {};
                         return {QString::fromLatin1(line.left(30)).toUpper(), QString::fromLatin1(line.mid(30, 25)),
                                 formatted};
                     });
        }).first;

    restorePristine(folder);
    const auto [workflow, peak] = measured(
        [&] { ReturnFileAction(bench.context, ReturnFileAction::Mode::ImportClients).run(entrada, kClientFile); });
    const QString &last = bench.messages.last;
    if (!last.startsWith(u"Os clientes"))
        qFatal("clients not imported: %s", qPrintable(last));
    bench.results.push_back({"client import (batch)", workflow, bare, peak});
    std::printf("client import: %lld clients imported\n",
                Database::scalar(bench.context.database(), "SELECT COUNT(*) FROM ZEL_Clientes").toLongLong());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 n = rowCount(argc, argv);
    const qint64 lot = std::min(n, kLargestLot);
    const qint64 others = n - lot + n / 10;

    const TestProgramFolder folder({"EDI", "Retornos", "Ret_Proc", "Entrada"});
    const double built = millisecondsOf([&] {
        fill(folder, lot, others);
        keepPristine(folder);
    });
    std::printf("N = %lld: a lot of %lld debits and %lld others, filled in %.1f s, peak %.1f MiB\n", n, lot, others,
                built / 1e3, peakMiB());

    BenchMessages messages(BenchMessages::Echo::Quiet, Answer::Yes);
    NoScreens screens;
    SystemClock clock;
    AppContext context(messages, screens, clock, folder.path());
    context.state.Empresa_Atual = 1;
    context.state.Sigla_Atual = "AB";
    context.state.Convenio_Atual = "123456";
    context.state.Caminho_Remessa = folder.file("EDI");
    Database::open(folder.database(), Database::kMain);

    Bench bench{folder, context, messages, {}};
    timeRemittance(bench, lot);
    timeReturns(bench, n);
    timeImport(bench, n);
    Database::close(Database::kMain);
    printTable(bench.results);
    return 0;
}
