// Times, on one synthetic program folder of N debits (default 1,000,000), the
// remittance of a lot, the processing of an N-line return, of returns of N / 10
// occurrences and of N / 10 options, and the import of an N-line client file. Each job stands beside two bare baselines
// that do the same row work on the same SQLite file with one prepared statement in one transaction: one through QtSql,
// one on the engine's own C API; a table gives the times, the job's ratio to each and its peak memory.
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
#include "database/AnswerTotals.h"
#include "database/Database.h"
#include "database/SqliteStatement.h"
#include "database/Transaction.h"
#include "interchange/RemittanceGeneration.h"
#include "interchange/ReturnFileAction.h"
#include "interchange/screens/ProgressDisplay.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

using namespace zel;
using namespace zel::test;

namespace {

constexpr qint64 kLargestLot = 999997;
// Every job and baseline runs this many times, interleaved; the median counts.
constexpr int kRounds = 3;
constexpr int kLot = 7;
const QString kReturnFile = QStringLiteral("RET0007.Dbt");
const QString kClientFile = QStringLiteral("CLIENTES.Cad");

// The two floors of a job's row work.
struct Baselines {
    double qtSql;
    double cApi;
};

// One line of the results: the workflow, its baselines and its peak memory.
struct JobResult {
    QString job;
    double workflowSeconds;
    Baselines baseline;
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
    std::printf("\n%-30s %11s %9s %9s %8s %8s %9s\n", "job", "workflow s", "QtSql s", "C API s", "/ QtSql", "/ C API",
                "peak MiB");
    for (const JobResult &r : results) {
        std::printf("%-30s %11.2f %9.2f %9.2f %8.2f %8.2f %9.1f\n", qPrintable(r.job), r.workflowSeconds,
                    r.baseline.qtSql, r.baseline.cApi, r.workflowSeconds / r.baseline.qtSql,
                    r.workflowSeconds / r.baseline.cApi, r.peakMiB);
    }
}

sqlite3 *engine()
{
    return SqliteStatement::engineOf(QSqlDatabase::database(Database::kMain));
}

// A step of a C API baseline that must not fail.
void require(int code, int expected = SQLITE_OK)
{
    if (code != expected)
        qFatal("engine: %s", sqlite3_errmsg(engine()));
}

sqlite3_stmt *prepared(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    require(sqlite3_prepare_v2(engine(), sql, -1, &statement, nullptr));
    return statement;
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

const char *columnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return text ? text : "";
}

// The same rows read on the engine's C API, formatted with snprintf and
// written with stdio.
void remittanceApiBaseline(const QString &target)
{
    std::FILE *out = std::fopen(QFile::encodeName(target).constData(), "wb");
    std::fprintf(out, "A1%-20s%-20s997%-20s%s%06d04DEBITO AUTOMATICO%52s\r\n", "123456", "SAO JOSE LTDA", "VELANTIS",
                 "20270101", kLot, "");
    sqlite3_stmt *query = prepared("SELECT RM_Id, RM_Id_Emp, RM_Cta_Corrente, RM_Dta_Vencimento, RM_Vlr_Debito, "
                                   "RM_CNPJ_CPF, RM_Cod_Movimento FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND "
                                   "RM_NSA_Rem = ? ORDER BY RM_Cta_Corrente, RM_Id");
    sqlite3_bind_int(query, 1, 1);
    sqlite3_bind_int(query, 2, kLot);
    long long records = 1, total = 0;
    char line[256];
    while (sqlite3_step(query) == SQLITE_ROW) {
        long long accountNumber = 0;
        for (const char *c = columnText(query, 2); *c; ++c) {
            if (*c >= '0' && *c <= '9')
                accountNumber = accountNumber * 10 + (*c - '0');
        }
        const char *due = columnText(query, 3);
        const long long amount = sqlite3_column_type(query, 4) == SQLITE_INTEGER
            ? sqlite3_column_int64(query, 4) * 100
            : std::llround(sqlite3_column_double(query, 4) * 100.0);
        const bool noCpf = sqlite3_column_type(query, 5) == SQLITE_NULL;
        const char *cpf = columnText(query, 5);
        const char type = noCpf ? '0' : std::strlen(cpf) == 11 ? '2' : '1';
        std::snprintf(line, sizeof line, "E%-25s    %010lld    %.4s%.2s%.2s%015lld03%-60lld%c0%014lld    %d\r\n",
                      columnText(query, 1), accountNumber, due + 6, due + 3, due, amount,
                      sqlite3_column_int64(query, 0), type, std::atoll(cpf), sqlite3_column_int(query, 6));
        std::fputs(line, out);
        ++records;
        total += amount;
    }
    sqlite3_finalize(query);
    std::fprintf(out, "Z%06lld%017lld%126s\r\n", records + 1, total, "");
    std::fclose(out);
}

// Three rounds, each of the two baselines, RemittanceGeneration in this process and
// the real zel-batch remessa with its own peak memory; the medians count.
void timeRemittance(Bench &bench, qint64 lot)
{
    const TestProgramFolder &folder = bench.folder;
    std::vector<double> bare, api, generation, batch;
    double peak = 0, batchPeak = 0;
    const QString baselineFile = folder.file("baseline.txt");
    const QString apiFile = folder.file("api.txt");
    for (int round = 1; round <= kRounds; ++round) {
        bare.push_back(millisecondsOf([&] { remittanceBaseline(bench.context.database(), baselineFile); }) / 1e3);
        api.push_back(millisecondsOf([&] { remittanceApiBaseline(apiFile); }) / 1e3);
        const auto [seconds, roundPeak] = measured([&] {
            if (RemittanceGeneration(bench.context, kLot).run() != RemittanceGeneration::Outcome::Generated)
                qFatal("generation stopped: %s", qPrintable(bench.messages.last));
        });
        generation.push_back(seconds);
        peak = std::max(peak, roundPeak);
        Database::close(Database::kMain);
        const BatchRun run = runBatch(
            {"--pasta", folder.path(), "remessa", "--empresa", "1", "--lote", QString::number(kLot), "--substituir"},
            -1);
        if (run.exitCode != 0)
            qFatal("zel-batch remessa failed");
        Database::open(folder.database(), Database::kMain);
        batch.push_back(run.milliseconds / 1e3);
        batchPeak = std::max(batchPeak, run.peakMiB);
        std::printf("remittance round %d: QtSql %.2f s, C API %.2f s, RemittanceGeneration %.2f s, zel-batch %.2f s\n",
                    round, bare.back(), api.back(), seconds, batch.back());
    }
    const qint64 size = QFileInfo(folder.file("EDI/DAAB0007.Txt")).size();
    if (size != (lot + 2) * 152 || QFileInfo(baselineFile).size() != size || QFileInfo(apiFile).size() != size)
        qFatal("unexpected remittance sizes");
    const Baselines floors{median(bare), median(api)};
    bench.results.push_back({"remittance (RemittanceGeneration)", median(generation), floors, peak});
    bench.results.push_back({"remittance (zel-batch)", median(batch), floors, batchPeak});
}

void writeFile(const QString &path, qint64 lines, const std::function<QByteArray(qint64)> &line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (qint64 i = 0; i < lines; ++i)
        file.write(line(i));
}

sqlite3_stmt *stepped(sqlite3_stmt *statement)
{
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    require(code, SQLITE_DONE);
    return statement;
}

// Runs `query` with `values` bound in order, positioned before its first row.
QSqlQuery &ranWith(QSqlQuery &query, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        qFatal("bare loop failed");
    return query;
}

// What a return's answers change in the kept totals, summed as the return
// sums them: the triggers that follow an update of a debit dropped inside the
// transaction, then one update per group and per account, accounts in order,
// and the triggers made again. Every value is bound as text; an answer only
// adds debits to an account.
class BareTotals {
public:
    void begin()
    {
        sqlite3_stmt *triggers =
            prepared("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND sql LIKE '%AFTER UPDATE%'");
        while (sqlite3_step(triggers) == SQLITE_ROW) {
            m_triggers.emplace_back(text(triggers, 0), text(triggers, 1));
        }
        sqlite3_finalize(triggers);
        for (const auto &[name, sql] : m_triggers)
            require(sqlite3_exec(engine(), ("DROP TRIGGER " + name).c_str(), nullptr, nullptr, nullptr));
    }
    // The debit of `row`, read from `column` on as AnswerTotals::kColumns
    // gives it, now answered `code`.
    void add(sqlite3_stmt *row, int column, const char *code, int size)
    {
        std::array<std::string, 4> group;
        for (int key = 0; key < 4; ++key)
            group[std::size_t(key)] = text(row, column + 5 + key);
        add({sqlite3_column_int(row, column), sqlite3_column_int(row, column + 1), text(row, column + 2),
             sqlite3_column_int(row, column + 3), sqlite3_column_int64(row, column + 4), group},
            std::string_view(code, std::size_t(size)));
    }
    void add(const QSqlQuery &row, int column, const QByteArray &code)
    {
        std::array<std::string, 4> group;
        for (int key = 0; key < 4; ++key)
            group[std::size_t(key)] = row.value(column + 5 + key).toString().toStdString();
        add({row.value(column).toInt(), row.value(column + 1).toInt(), row.value(column + 2).toString().toStdString(),
             row.value(column + 3).toInt(), row.value(column + 4).toLongLong(), group},
            code.toStdString());
    }
    void end()
    {
        sqlite3_stmt *group = prepared(
            "UPDATE ZEL_Lotes SET LT_Respondidos = LT_Respondidos + ? WHERE LT_Cod_Emp IS ? AND LT_NSA_Rem IS ? "
            "AND LT_Dta_Criacao IS ? AND LT_Cod_Movimento IS ?");
        for (const auto &[keys, moved] : m_groups) {
            sqlite3_bind_int64(group, 1, moved);
            for (int key = 0; key < 4; ++key)
                bindText(group, key + 2, keys[std::size_t(key)]);
            sqlite3_reset(stepped(group));
        }
        sqlite3_finalize(group);
        sqlite3_stmt *add = prepared(
            "INSERT INTO ZEL_Totais_Conta (TC_Debitos, TC_Valores, TC_Total, TC_Cta_Corrente) VALUES (?, ?, ?, ?) "
            "ON CONFLICT (TC_Cta_Corrente) DO UPDATE SET TC_Debitos = TC_Debitos + excluded.TC_Debitos, "
            "TC_Valores = TC_Valores + excluded.TC_Valores, TC_Total = TC_Total + excluded.TC_Total");
        for (const auto &[account, sums] : m_accounts) {
            sqlite3_bind_int64(add, 1, sums.debits);
            sqlite3_bind_int64(add, 2, sums.values);
            sqlite3_bind_int64(add, 3, sums.centavos);
            bindText(add, 4, account);
            sqlite3_reset(stepped(add));
        }
        sqlite3_finalize(add);
        for (const auto &[name, sql] : m_triggers)
            require(sqlite3_exec(engine(), sql.c_str(), nullptr, nullptr, nullptr));
        m_triggers.clear();
        m_groups.clear();
        m_accounts.clear();
    }

private:
    struct Debit {
        int wasAnswered;
        int wasCounted;
        std::string account;
        int hasValue;
        long long centavos;
        std::array<std::string, 4> group;
    };
    struct Sums {
        long long debits = 0;
        long long values = 0;
        long long centavos = 0;
    };

    void add(const Debit &debit, std::string_view code)
    {
        const int answered = !code.empty();
        const int counted = answered && code != "1";
        if (answered != debit.wasAnswered)
            m_groups[debit.group] += answered - debit.wasAnswered;
        if (const int moved = counted - debit.wasCounted) {
            Sums &sums = m_accounts[debit.account];
            sums.debits += moved;
            sums.values += moved * debit.hasValue;
            sums.centavos += moved * debit.centavos;
        }
    }
    static std::string text(sqlite3_stmt *row, int column)
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
        return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(row, column))) : std::string();
    }
    static void bindText(sqlite3_stmt *statement, int position, const std::string &value)
    {
        sqlite3_bind_text(statement, position, value.data(), int(value.size()), SQLITE_STATIC);
    }

    std::vector<std::pair<std::string, std::string>> m_triggers;
    std::map<std::array<std::string, 4>, long long> m_groups;
    std::map<std::string, Sums> m_accounts;
};

// The bare loop: read every line and let `run` cut its fields into the
// statements, prepared once, and run them, all in one transaction; with
// `totals`, what the answers change in the kept totals is summed as a return
// sums it.
void bareLoop(const QString &path, const QStringList &sql,
              const std::function<void(std::vector<QSqlQuery> &, const QByteArray &)> &run,
              BareTotals *totals = nullptr)
{
    const QSqlDatabase db = QSqlDatabase::database(Database::kMain);
    Transaction transaction(db);
    if (totals)
        totals->begin();
    {
        std::vector<QSqlQuery> queries;
        for (const QString &statement : sql)
            queries.push_back(Database::prepare(db, statement));
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        char buffer[4096];
        qint64 got = 0;
        while ((got = file.readLine(buffer, sizeof buffer)) > 0)
            run(queries, QByteArray::fromRawData(buffer, got));
    }
    if (totals)
        totals->end();
    transaction.commit();
}

// A bare loop's run that binds the values given for each statement and runs
// it, in order: none skips the line; a statement given no values is not run.
std::function<void(std::vector<QSqlQuery> &, const QByteArray &)>
boundValues(const std::function<QList<QVariantList>(const QByteArray &)> &values)
{
    return [values](std::vector<QSqlQuery> &queries, const QByteArray &line) {
        const QList<QVariantList> bound = values(line);
        for (qsizetype q = 0; q < bound.size(); ++q) {
            if (bound[q].isEmpty())
                continue;
            QSqlQuery &query = ranWith(queries[std::size_t(q)], bound[q]);
            while (query.next()) {
            }
        }
    };
}

// The bare loop on the C API: read every line with stdio and let `run` cut
// its fields into the prepared statements and run them; `totals` as in
// bareLoop.
void apiLoop(const QString &path, const std::vector<const char *> &sql,
             const std::function<void(const std::vector<sqlite3_stmt *> &, const char *)> &run,
             BareTotals *totals = nullptr)
{
    require(sqlite3_exec(engine(), "BEGIN", nullptr, nullptr, nullptr));
    if (totals)
        totals->begin();
    std::vector<sqlite3_stmt *> statements;
    for (const char *statement : sql)
        statements.push_back(prepared(statement));
    std::FILE *in = std::fopen(QFile::encodeName(path).constData(), "rb");
    char line[4096];
    while (std::fgets(line, sizeof line, in))
        run(statements, line);
    std::fclose(in);
    for (sqlite3_stmt *statement : statements)
        sqlite3_finalize(statement);
    if (totals)
        totals->end();
    require(sqlite3_exec(engine(), "COMMIT", nullptr, nullptr, nullptr));
}

// The last eight digits of the line's account field, or the last seven when
// the eight begin with 0, formatted with dots into `account`; false when they
// are not a valid account (the check digit of Valida_Conta, in plain C).
bool importAccount(const char *line, char (&account)[11])
{
    char digits[14];
    int count = 0;
    for (std::size_t i = 55; i < 69 && line[i] && line[i] != '\r'; ++i) {
        if (line[i] >= '0' && line[i] <= '9')
            digits[count++] = line[i];
    }
    const char *kept = digits + std::max(0, count - 8);
    int length = std::min(count, 8);
    if (length == 8 && kept[0] == '0') {
        ++kept;
        --length;
    }
    if (length < 7)
        return false;
    char padded[8] = {'0'};
    std::memcpy(padded + 8 - length, kept, std::size_t(length));
    int sum = 0;
    for (int i = 0; i < 7; ++i) {
        const int product = (padded[i] - '0') * (i % 2 == 0 ? 2 : 1);
        sum += product > 9 ? product - 9 : product;
    }
    if (padded[7] - '0' != (10 - sum % 10) % 10)
        return false;
    const int head = length - 6;
    std::snprintf(account, sizeof account, "%.*s.%.3s.%.3s", head, kept, kept + head, kept + head + 3);
    return true;
}

// Each of `jobs` run kRounds times, the rounds interleaved and each run after
// `prepare`: the median time of each job and its peak memory.
std::vector<std::pair<double, double>> interleaved(const std::function<void()> &prepare,
                                                   const std::vector<std::function<void()>> &jobs)
{
    std::vector<std::vector<double>> seconds(jobs.size());
    std::vector<std::pair<double, double>> timed(jobs.size(), {0.0, 0.0});
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t job = 0; job < jobs.size(); ++job) {
            prepare();
            const auto [time, peak] = measured(jobs[job]);
            seconds[job].push_back(time);
            timed[job].second = std::max(timed[job].second, peak);
        }
    }
    for (std::size_t job = 0; job < jobs.size(); ++job)
        timed[job].first = median(seconds[job]);
    return timed;
}

// The file `name` put back into `folder` from its kept copy, as it was before
// a job moved it to Ret_Proc, with the databases as filled.
void leaveAgain(const TestProgramFolder &folder, const QString &kept, const QString &target, const QString &name)
{
    QFile::remove(folder.file("Ret_Proc/") + name);
    copyFile(kept, target);
    restorePristine(folder);
}

// The statements of a return's row work: a debit of the company before its
// answer, with its value for the summary and what the answer changes in the
// totals, the answer, and the answer kept as the return's; an open debit of
// an account and its occurrence.
const QByteArray kDebit =
    "SELECT RM_Vlr_Debito, " + AnswerTotals::kColumns + " FROM ZEL_Remessas WHERE RM_Id = ? AND RM_Cod_Emp = ?";
constexpr const char *kDebitResult =
    "UPDATE ZEL_Remessas SET RM_Cod_Retorno = ?, RM_Dta_Debito = ?, RM_Dta_Processamento = ?, RM_NSA_Ret = ?, "
    "RM_Nm_Arq_Ret = ? WHERE RM_Id = ?";
constexpr const char *kAnswer =
    "INSERT INTO ZEL_Respostas (RS_Retorno, RS_Id_Remessa, RS_NSA_Ret, RS_Cod_Retorno, RS_Dta_Debito, "
    "RS_Dta_Processamento) VALUES (?, ?, ?, ?, ?, ?)";
const QByteArray kOpenDebit = "SELECT RM_Id, RM_Vlr_Debito, " + AnswerTotals::kColumns
    + " FROM ZEL_Remessas WHERE RM_Cta_Corrente IN (?, ?) AND RM_Cod_Emp = ? AND "
      "(RM_Cod_Retorno IS NULL OR RM_Cod_Retorno = '') ORDER BY RM_Id LIMIT 1";
constexpr const char *kOccurrence =
    "UPDATE ZEL_Remessas SET RM_Cod_Retorno = '30', RM_NSA_Ret = ?, RM_Nm_Arq_Ret = ? WHERE RM_Id = ?";
// The debits of the account that this return already marked, which an
// occurrence passes over when the return is applied again.
constexpr const char *kMarked =
    "SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cta_Corrente IN (?, ?) AND RM_Cod_Emp = ? AND RM_Cod_Retorno = '30' "
    "AND +RM_NSA_Ret = ? AND RM_Nm_Arq_Ret = ?";
constexpr const char *kOption =
    "UPDATE ZEL_Clientes SET CL_Dta_Opcao = ?, CL_Tp_Opcao = ? WHERE CL_Cta_Corrente IN (?, ?)";

// Steps `statement`, which gives at most one row: true when it gave one,
// left on it until reset; false when it gave none, reset.
bool rowOf(sqlite3_stmt *statement)
{
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        return true;
    require(code, SQLITE_DONE);
    sqlite3_reset(statement);
    return false;
}

// Keeps the answer `code` (two characters) to the debit `id`, with its
// date (ten characters) or none, as the answer of return 1.
void keepAnswer(sqlite3_stmt *answer, sqlite3_int64 id, const char *code, const char *date)
{
    sqlite3_bind_int(answer, 1, 1);
    sqlite3_bind_int64(answer, 2, id);
    sqlite3_bind_int(answer, 3, kLot);
    sqlite3_bind_text(answer, 4, code, 2, SQLITE_STATIC);
    for (const int column : {5, 6}) {
        if (date)
            sqlite3_bind_text(answer, column, date, 10, SQLITE_STATIC);
        else
            sqlite3_bind_null(answer, column);
    }
    sqlite3_reset(stepped(answer));
}

// The return of one kind of record: its file, how many records it holds,
// and what its bare loops do with a line.
struct ReturnKind {
    QString job;
    QString fileName;
    qint64 records;
    std::function<QByteArray(qint64)> record; // the i-th record, 0-based
    QStringList sql;
    std::function<void(std::vector<QSqlQuery> &, const QByteArray &)> run;
    std::vector<const char *> apiSql;
    std::function<void(const std::vector<sqlite3_stmt *> &, const char *)> apiRun;
    std::function<void()> prepare; // after the databases are put back as filled
    BareTotals *totals;            // for the answers to debits
};

// The account of a B or C record (positions 33-40, or 34-40 when 33 is "0")
// with dots, and the same with a leading zero when it has seven digits.
void recordAccount(const char *line, char (&account)[11], char (&withZero)[12])
{
    const char *digits = line[32] > '0' ? line + 32 : line + 33;
    const int length = line[32] > '0' ? 8 : 7;
    const int head = length - 6;
    std::snprintf(account, sizeof account, "%.*s.%.3s.%.3s", head, digits, digits + head, digits + head + 3);
    std::snprintf(withZero, sizeof withZero, "%s%s", length == 7 ? "0" : "", account);
}

QString recordAccount(const QByteArray &line)
{
    char account[11];
    char withZero[12];
    recordAccount(line.constData(), account, withZero);
    return QString::fromLatin1(account);
}

QString withZero(const QString &account)
{
    return account.size() == 9 ? u'0' + account : account;
}

// Times a return of `kind` as the bare loops and through the workflow, once
// as zel-batch runs it and, with `screen`, once reporting to the screen's
// progress display; adds its results and gives the workflow's seconds.
double timeReturnKind(Bench &bench, const ReturnKind &kind, bool screen)
{
    const TestProgramFolder &folder = bench.folder;
    const QString returnFile = folder.file("EDI/") + kind.fileName;
    const QString kept = folder.file(kind.fileName + QStringLiteral(".kept"));
    const QByteArray header = test::lines({test::returnHeader()});
    writeFile(kept, kind.records + 1, [&](qint64 i) { return i == 0 ? header : test::lines({kind.record(i - 1)}); });
    QLabel counter;
    QProgressBar bar;
    ProgressDisplay display(&counter, &bar);
    const auto processed = [&](const Progress &progress) {
        ReturnFileAction(bench.context, ReturnFileAction::Mode::ProcessReturns)
            .run(folder.file("EDI"), kind.fileName, progress);
        if (!bench.messages.last.startsWith(u"Fim do processamento"))
            qFatal("return not processed: %s", qPrintable(bench.messages.last));
    };
    std::vector<std::function<void()>> jobs{[&] { bareLoop(returnFile, kind.sql, kind.run, kind.totals); },
                                            [&] { apiLoop(returnFile, kind.apiSql, kind.apiRun, kind.totals); },
                                            [&] { processed({}); }};
    if (screen)
        jobs.push_back([&] { processed([&](qint64 done, qint64 total) { display(done, total); }); });
    const auto timed = interleaved(
        [&] {
            leaveAgain(folder, kept, returnFile, kind.fileName);
            if (kind.prepare)
                kind.prepare();
        },
        jobs);
    const Baselines floors{timed[0].first, timed[1].first};
    bench.results.push_back({kind.job + QStringLiteral(" (batch)"), timed[2].first, floors, timed[2].second});
    if (screen) {
        bench.results.push_back({kind.job + QStringLiteral(" (screen)"), timed[3].first, floors, timed[3].second});
        std::printf("return on the screen: counter '%s', screen / batch %.2f\n", qPrintable(counter.text()),
                    timed[3].first / timed[2].first);
    }
    std::printf("%s: %lld records, %.2f us a record (C API %.2f us)\n", qPrintable(kind.job), kind.records,
                timed[2].first * 1e6 / double(kind.records), timed[1].first * 1e6 / double(kind.records));
    return timed[2].first;
}

// The return of all N debits (F records), then returns of N / 10 occurrences
// (C records, each marking an open debit found by its account once the
// debits this return marked before are counted) and of N / 10 options (B
// records, each reaching a client by its account): each kind beside its bare
// loops, which do the same row work, the answers kept as the return's and the
// totals included.
void timeReturns(Bench &bench, qint64 n)
{
    char stored[10];
    char account[11];
    char zeroAccount[12];
    const QByteArray fileName = kReturnFile.toUtf8();
    const auto dateOf = [](const QByteArray &line) {
        return QString::fromLatin1(line.mid(50, 2) + '/' + line.mid(48, 2) + '/' + line.mid(44, 4));
    };
    BareTotals totals;
    const ReturnKind results{"return processing",
                             kReturnFile,
                             n,
                             [](qint64 i) { return test::returnResult(QByteArray::number(i + 1)); },
                             {kDebit, kDebitResult, kAnswer},
                             [&](std::vector<QSqlQuery> &queries, const QByteArray &line) {
                                 if (line[0] != 'F')
                                     return;
                                 const QString date = dateOf(line);
                                 const QByteArray code = line.mid(67, 2);
                                 const qint64 id = line.mid(69, 60).trimmed().toLongLong();
                                 QSqlQuery &debit = ranWith(queries[0], {id, 1});
                                 if (!debit.next())
                                     return;
                                 totals.add(debit, 1, code);
                                 const QString codeText = QString::fromLatin1(code);
                                 ranWith(queries[1], {codeText, date, date, kLot, kReturnFile, id});
                                 ranWith(queries[2], {1, id, kLot, codeText, date, date});
                             },
                             {kDebit.constData(), kDebitResult, kAnswer},
                             [&](const std::vector<sqlite3_stmt *> &statements, const char *line) {
                                 if (line[0] != 'F')
                                     return;
                                 std::memcpy(stored, line + 50, 2);
                                 stored[2] = '/';
                                 std::memcpy(stored + 3, line + 48, 2);
                                 stored[5] = '/';
                                 std::memcpy(stored + 6, line + 44, 4);
                                 const sqlite3_int64 id = std::atoll(line + 69);
                                 sqlite3_stmt *debit = statements[0];
                                 sqlite3_bind_int64(debit, 1, id);
                                 sqlite3_bind_int(debit, 2, 1);
                                 if (!rowOf(debit))
                                     return;
                                 totals.add(debit, 1, line + 67, 2);
                                 sqlite3_reset(debit);
                                 sqlite3_stmt *update = statements[1];
                                 sqlite3_bind_text(update, 1, line + 67, 2, SQLITE_STATIC);
                                 sqlite3_bind_text(update, 2, stored, 10, SQLITE_STATIC);
                                 sqlite3_bind_text(update, 3, stored, 10, SQLITE_STATIC);
                                 sqlite3_bind_int(update, 4, kLot);
                                 sqlite3_bind_text(update, 5, fileName.constData(), int(fileName.size()),
                                                   SQLITE_STATIC);
                                 sqlite3_bind_int64(update, 6, id);
                                 sqlite3_reset(stepped(update));
                                 keepAnswer(statements[2], id, line + 67, stored);
                             },
                             {},
                             &totals};
    const double perF = timeReturnKind(bench, results, true) / double(n);

    // Accounts of the company's debits, in the order the fill gave them.
    const qint64 others = std::min(n, kLargestLot) / 10;
    const auto accountDigits = [](qint64 i) {
        QByteArray digits;
        for (const QChar c : validAccount(i * 7919 % 8999999))
            if (c.isDigit())
                digits += char(c.unicode());
        return digits.rightJustified(10, '0');
    };
    const ReturnKind occurrences{"return of occurrences",
                                 "OCORR.Dbt",
                                 others,
                                 [&](qint64 i) {
                                     return test::record('C', {{31, accountDigits(i * 10)}});
                                 },
                                 {kMarked, kOpenDebit, kOccurrence, kAnswer},
                                 [&](std::vector<QSqlQuery> &queries, const QByteArray &line) {
                                     if (line[0] != 'C')
                                         return;
                                     const QString text = recordAccount(line);
                                     QSqlQuery &marked =
                                         ranWith(queries[0], {text, withZero(text), 1, kLot, "OCORR.Dbt"});
                                     if (!marked.next() || marked.value(0).toInt() > 0)
                                         return;
                                     QSqlQuery &debit = ranWith(queries[1], {text, withZero(text), 1});
                                     if (!debit.next())
                                         return;
                                     const qint64 id = debit.value(0).toLongLong();
                                     totals.add(debit, 2, "30");
                                     ranWith(queries[2], {kLot, "OCORR.Dbt", id});
                                     ranWith(queries[3], {1, id, kLot, "30", QVariant(), QVariant()});
                                 },
                                 {kMarked, kOpenDebit.constData(), kOccurrence, kAnswer},
                                 [&](const std::vector<sqlite3_stmt *> &statements, const char *line) {
                                     if (line[0] != 'C')
                                         return;
                                     recordAccount(line, account, zeroAccount);
                                     sqlite3_stmt *marked = statements[0];
                                     sqlite3_bind_text(marked, 1, account, -1, SQLITE_STATIC);
                                     sqlite3_bind_text(marked, 2, zeroAccount, -1, SQLITE_STATIC);
                                     sqlite3_bind_int(marked, 3, 1);
                                     sqlite3_bind_int(marked, 4, kLot);
                                     sqlite3_bind_text(marked, 5, "OCORR.Dbt", -1, SQLITE_STATIC);
                                     const bool markedBefore = !rowOf(marked) || sqlite3_column_int(marked, 0) > 0;
                                     sqlite3_reset(marked);
                                     if (markedBefore)
                                         return;
                                     sqlite3_stmt *debit = statements[1];
                                     sqlite3_bind_text(debit, 1, account, -1, SQLITE_STATIC);
                                     sqlite3_bind_text(debit, 2, zeroAccount, -1, SQLITE_STATIC);
                                     sqlite3_bind_int(debit, 3, 1);
                                     if (!rowOf(debit))
                                         return;
                                     const sqlite3_int64 id = sqlite3_column_int64(debit, 0);
                                     totals.add(debit, 2, "30", 2);
                                     sqlite3_reset(debit);
                                     sqlite3_stmt *update = statements[2];
                                     sqlite3_bind_int(update, 1, kLot);
                                     sqlite3_bind_text(update, 2, "OCORR.Dbt", -1, SQLITE_STATIC);
                                     sqlite3_bind_int64(update, 3, id);
                                     sqlite3_reset(stepped(update));
                                     keepAnswer(statements[3], id, "30", nullptr);
                                 },
                                 {},
                                 &totals};
    const double perC = timeReturnKind(bench, occurrences, false) / double(others);

    const ReturnKind options{
        "return of options",
        "OPCOES.Dbt",
        others,
        [&](qint64 i) {
            return test::record('B', {{31, accountDigits(i * 10)}, {45, "20240110"}, {150, "2"}});
        },
        {kOption},
        boundValues([&](const QByteArray &line) -> QList<QVariantList> {
            if (line[0] != 'B')
                return {};
            const QString text = recordAccount(line);
            return {{"2024-01-10", 2, text, withZero(text)}};
        }),
        {kOption},
        [&](const std::vector<sqlite3_stmt *> &statements, const char *line) {
            if (line[0] != 'B')
                return;
            recordAccount(line, account, zeroAccount);
            sqlite3_stmt *update = statements[0];
            sqlite3_bind_text(update, 1, "2024-01-10", 10, SQLITE_STATIC);
            sqlite3_bind_int(update, 2, line[149] - '0');
            sqlite3_bind_text(update, 3, account, -1, SQLITE_STATIC);
            sqlite3_bind_text(update, 4, zeroAccount, -1, SQLITE_STATIC);
            sqlite3_reset(stepped(update));
        },
        // The clients the options reach.
        [&] {
            const QSqlDatabase db = bench.context.database();
            Transaction transaction(db);
            QSqlQuery insert =
                Database::prepare(db, "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES (?, ?)");
            for (qint64 i = 0; i < others; ++i)
                Database::run(insert, {validAccount(i * 10 * 7919 % 8999999), QString("CLIENTE %1").arg(i)});
            transaction.commit();
        },
        nullptr};
    const double perB = timeReturnKind(bench, options, false) / double(others);
    std::printf("a record: F %.2f us, C %.2f us (%.2f F), B %.2f us (%.2f F)\n", perF * 1e6, perC * 1e6, perC / perF,
                perB * 1e6, perB / perF);
}

// N clients: the bare loops add them straight, the workflow stages them in
// Import.Mdb first.
void timeImport(Bench &bench, qint64 n)
{
    const TestProgramFolder &folder = bench.folder;
    const QString clientFile = folder.file("Entrada/") + kClientFile;
    const QString kept = folder.file("clients.kept");
    writeFile(kept, n, [](qint64 i) {
        return QByteArray("CLIENTE ").append(QByteArray::number(i)).leftJustified(30, ' ')
            + QByteArray("ID").append(QByteArray::number(i)).leftJustified(25, ' ')
            + validAccount(i).toLatin1().leftJustified(14, ' ') + "\r\n";
    });
    char name[30];
    char account[11];
    const auto timed = interleaved(
        [&] { leaveAgain(folder, kept, clientFile, kClientFile); },
        {[&] {
             bareLoop(clientFile,
                      {"INSERT OR IGNORE INTO ZEL_Clientes (CL_Nome, CL_Id_Emp, CL_Cta_Corrente, CL_Selecionado) "
                       "VALUES (?, ?, ?, 'NAO')"},
                      boundValues([](const QByteArray &line) -> QList<QVariantList> {
                          QByteArray digits;
                          for (const char c : line.mid(55, 14))
                              if (c >= '0' && c <= '9')
                                  digits += c;
                          const QString formatted = Suporte::Formata_Conta(QString::fromLatin1(digits.right(8)));
                          if (!Suporte::Valida_Conta(formatted))
                              return {};
                          return {{QString::fromLatin1(line.left(30)).toUpper(), QString::fromLatin1(line.mid(30, 25)),
                                   formatted}};
                      }));
         },
         [&] {
             apiLoop(clientFile,
                     {"INSERT OR IGNORE INTO ZEL_Clientes (CL_Nome, CL_Id_Emp, CL_Cta_Corrente, CL_Selecionado) "
                      "VALUES (?, ?, ?, 'NAO')"},
                     [&](const std::vector<sqlite3_stmt *> &statements, const char *line) {
                         if (!importAccount(line, account))
                             return;
                         sqlite3_stmt *insert = statements[0];
                         for (int i = 0; i < 30; ++i)
                             name[i] = char(std::toupper(static_cast<unsigned char>(line[i])));
                         sqlite3_bind_text(insert, 1, name, 30, SQLITE_STATIC);
                         sqlite3_bind_text(insert, 2, line + 30, 25, SQLITE_STATIC);
                         sqlite3_bind_text(insert, 3, account, -1, SQLITE_STATIC);
                         sqlite3_reset(stepped(insert));
                     });
         },
         [&] {
             ReturnFileAction(bench.context, ReturnFileAction::Mode::ImportClients)
                 .run(folder.file("Entrada"), kClientFile);
             if (!bench.messages.last.startsWith(u"Os clientes"))
                 qFatal("clients not imported: %s", qPrintable(bench.messages.last));
         }});
    bench.results.push_back(
        {"client import (batch)", timed[2].first, {timed[0].first, timed[1].first}, timed[2].second});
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
    context.useCompany({.code = 1, .abbreviation = "AB", .agreement = "123456", .name = "SÃO JOSÉ LTDA"});
    context.useParameters({.remittances = folder.file("EDI")});
    Database::open(folder.database(), Database::kMain);

    Bench bench{folder, context, messages, {}};
    timeRemittance(bench, lot);
    timeReturns(bench, n);
    timeImport(bench, n);
    Database::close(Database::kMain);
    printTable(bench.results);
    return 0;
}
