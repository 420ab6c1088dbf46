// Times every job on a lot of 10,000 debits twice: on a program folder whose
// history is empty and on one that holds N earlier debits (default
// 10,000,000) in 10 lots, each answered by its return. Each job is printed
// beside its time on the empty history; with history it must stay within
// 2 × that time + 0.3 s, the lot register must open in 300 ms and the
// windows' start-up reach the main window in 1.5 s, and the memory of every
// job must stay flat. The history is written straight through the engine in
// one transaction (about 2.5 GB for 10,000,000 debits and their answers)
// into a temporary folder that is removed at the end. Given a folder, the
// written history is kept there and used again by the next run with the
// same N (remove it when done: it is as large as the history).
//
//   bench_history [N [FOLDER]]

#include "support/Accounts.h"
#include "support/Arguments.h"
#include "support/BatchRun.h"
#include "support/BenchMessages.h"
#include "support/Measure.h"
#include "support/NoScreens.h"
#include "support/ReturnRecords.h"
#include "support/TestProgramFolder.h"

#include "app/AppContext.h"
#include "app/Startup.h"
#include "app/screens/Menu.h"
#include "database/Database.h"
#include "database/DebitTotals.h"
#include "lots/LotRegister.h"
#include "reports/BorderoReport.h"
#include "reports/screens/FrmRetornoScreen.h"
#include "reports/screens/ReportWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

using namespace zel;
using namespace zel::test;

namespace {

constexpr int kClients = 10000;
constexpr int kHistoryLots = 10;
constexpr int kLot = kHistoryLots + 1;
const QString kReturnFile = QStringLiteral("RET%1.Dbt").arg(kLot, 4, 10, QChar(u'0'));
const QString kRemittance = QStringLiteral("DAAB%1.txt").arg(kLot, 4, 10, QChar(u'0'));

void check(int code, sqlite3 *db, const char *what)
{
    if (code != SQLITE_OK && code != SQLITE_DONE)
        qFatal("%s: %s", what, sqlite3_errmsg(db));
}

void run(sqlite3 *db, const QByteArray &sql)
{
    check(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), db, sql.constData());
}

// The statements that make the named objects, as the schema holds them.
QList<QByteArray> schemaOf(sqlite3 *db, const char *where)
{
    QList<QByteArray> statements;
    sqlite3_stmt *rows = nullptr;
    check(sqlite3_prepare_v2(db, QByteArray("SELECT sql FROM sqlite_master WHERE ").append(where).constData(), -1,
                             &rows, nullptr),
          db, "schema");
    while (sqlite3_step(rows) == SQLITE_ROW)
        statements << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(rows, 0)));
    sqlite3_finalize(rows);
    return statements;
}

// The earlier lots 1 to 10 of company 1, `perLot` debits each for the
// accounts 0 to perLot - 1 (the first 10,000 of them are today's clients,
// the others left long ago), each answered "00" by the return of its number
// and kept in the answers' history. Without the indexes and the triggers of
// the debits while they are written; the indexes are made again after, and
// the totals summed from the debits as the program does.
void writeHistory(const QString &file, qint64 perLot)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(QFile::encodeName(file).constData(), &db), db, "open");
    run(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF; PRAGMA cache_size = -262144");
    const char *derived = "type IN ('index', 'trigger') AND sql IS NOT NULL AND tbl_name IN ('ZEL_Remessas', "
                          "'ZEL_Respostas', 'ZEL_Lotes', 'ZEL_Totais_Conta')";
    const QList<QByteArray> indexes = schemaOf(db, QByteArray(derived).append(" AND type = 'index'").constData());
    const QList<QByteArray> triggers = schemaOf(db, QByteArray(derived).append(" AND type = 'trigger'").constData());
    sqlite3_stmt *names = nullptr;
    check(sqlite3_prepare_v2(db, QByteArray("SELECT type, name FROM sqlite_master WHERE ").append(derived).constData(),
                             -1, &names, nullptr),
          db, "names");
    QList<QByteArray> drops;
    while (sqlite3_step(names) == SQLITE_ROW)
        drops << QByteArray("DROP ")
                     .append(reinterpret_cast<const char *>(sqlite3_column_text(names, 0)))
                     .append(' ')
                     .append(reinterpret_cast<const char *>(sqlite3_column_text(names, 1)));
    sqlite3_finalize(names);
    for (const QByteArray &drop : drops)
        run(db, drop);

    run(db, "BEGIN");
    sqlite3_stmt *debit = nullptr;
    sqlite3_stmt *answer = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Id_Emp, "
                             "RM_CNPJ_CPF, RM_Cod_Movimento, RM_Vlr_Debito, RM_Dta_Vencimento, RM_Dta_Criacao, "
                             "RM_Hra_Criacao, RM_Cod_Retorno, RM_Dta_Debito, RM_Dta_Processamento, RM_NSA_Ret, "
                             "RM_Nm_Arq_Ret) VALUES (?1, 1, ?2, ?3, ?4, '12345678901', 0, ?5, ?6, ?7, '08:00:00', "
                             "'00', ?6, ?6, ?2, ?8)",
                             -1, &debit, nullptr),
          db, "debit");
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO ZEL_Respostas (RS_Retorno, RS_Id_Remessa, RS_NSA_Ret, RS_Cod_Retorno, "
                             "RS_Dta_Debito, RS_Dta_Processamento) VALUES (?1, ?2, ?1, '00', ?3, ?3)",
                             -1, &answer, nullptr),
          db, "answer");
    std::vector<QByteArray> accounts;
    accounts.reserve(size_t(perLot));
    for (qint64 i = 0; i < perLot; ++i)
        accounts.push_back(validAccount(i).toLatin1());
    qint64 id = 0;
    for (int lot = 1; lot <= kHistoryLots; ++lot) {
        const QByteArray name = QStringLiteral("RET%1.Dbt").arg(lot, 4, 10, QChar(u'0')).toLatin1();
        const QByteArray due = QStringLiteral("10/%1/2026").arg(lot, 2, 10, QChar(u'0')).toLatin1();
        const QByteArray created = QStringLiteral("2026-%1-01").arg(lot, 2, 10, QChar(u'0')).toLatin1();
        run(db,
            QByteArray("INSERT INTO ZEL_Retornos (RT_Id, RT_Cod_Emp, RT_Nm_Arquivo, RT_Nm_Arq_Proc, RT_NSA) "
                       "VALUES (")
                .append(QByteArray::number(lot))
                .append(", 1, '")
                .append(name)
                .append("', '")
                .append(name)
                .append("', ")
                .append(QByteArray::number(lot))
                .append(")"));
        for (qint64 i = 0; i < perLot; ++i) {
            ++id;
            const QByteArray idText = QByteArray::number(i);
            sqlite3_bind_int64(debit, 1, id);
            sqlite3_bind_int(debit, 2, lot);
            sqlite3_bind_text(debit, 3, accounts[size_t(i)].constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(debit, 4, idText.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(debit, 5, double(i % 50000) / 100 + 10);
            sqlite3_bind_text(debit, 6, due.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(debit, 7, created.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(debit, 8, name.constData(), -1, SQLITE_STATIC);
            check(sqlite3_step(debit), db, "debit");
            sqlite3_reset(debit);
            sqlite3_bind_int(answer, 1, lot);
            sqlite3_bind_int64(answer, 2, id);
            sqlite3_bind_text(answer, 3, due.constData(), -1, SQLITE_STATIC);
            check(sqlite3_step(answer), db, "answer");
            sqlite3_reset(answer);
        }
    }
    sqlite3_finalize(debit);
    sqlite3_finalize(answer);
    for (const QByteArray &index : indexes)
        run(db, index);
    run(db, "COMMIT");
    check(sqlite3_close(db), db, "close");
    {
        const QSqlDatabase totals = Database::open(file, QStringLiteral("totals"));
        DebitTotals::rebuild(totals);
        for (const QByteArray &trigger : triggers)
            Database::exec(totals, QString::fromUtf8(trigger));
    }
    Database::close(QStringLiteral("totals"));
}

// A program folder as a clerk has it: company 1 (AB, agreement 123456), its
// 10,000 clients, the four paths, the first start done.
void prepare(const TestProgramFolder &folder)
{
    folder.setParametros(folder.file("EDI"), folder.file("EDI"), QStringLiteral("/"), folder.file("Reimpressao"));
    folder.write(QStringLiteral("Init.log"), {});
    folder.fill([](const QSqlDatabase &db) {
        Database::exec(db, kReturnCompany);
        QSqlQuery client =
            Database::prepare(db, "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) VALUES (?, ?, ?)");
        for (int i = 0; i < kClients; ++i)
            Database::run(client,
                          {validAccount(i), QStringLiteral("CLIENTE %1").arg(quint32(i) * 2654435761u % 9999991),
                           QString::number(i)});
    });
}

// A weekday some weeks ahead, as "Vencimento Único" takes it without a question.
QString dueDate()
{
    QDate date = QDate::currentDate().addDays(30);
    while (date.dayOfWeek() > 5)
        date = date.addDays(1);
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The bank's answer to every debit of the remittance: "00" for each E record.
void answerRemittance(const TestProgramFolder &folder)
{
    QFile remittance(folder.file(QStringLiteral("Remessas/CV123456/") + kRemittance));
    if (!remittance.open(QIODevice::ReadOnly))
        qFatal("no remittance");
    QList<QByteArray> records{returnHeader("2", "1234", QByteArray::number(kLot).rightJustified(6, '0'))};
    while (!remittance.atEnd()) {
        const QByteArray line = remittance.readLine();
        if (line.startsWith('E'))
            records << returnResult(line.mid(69, 60).trimmed(), "00", "20270110");
    }
    records << record('Z', {});
    folder.write(QStringLiteral("EDI/") + kReturnFile, lines(records));
}

// A job's time and memory: the peak of its zel-batch process, or what this
// process grew by while it ran the job.
struct Figure {
    QString job;
    double ms = 0;
    double memoryMiB = 0;
};

class Jobs {
public:
    explicit Jobs(const TestProgramFolder &folder)
        : m_folder(folder)
    {
    }

    std::vector<Figure> run()
    {
        std::vector<Figure> figures;
        figures.push_back(startUp());
        figures.push_back(batch("lot of 10,000 (zel-batch lote)",
                                {"lote", "--empresa", "1", "--lote", QString::number(kLot), "--valor", "12,34",
                                 "--vencimento", dueDate(), "--confirmar"}));
        figures.push_back(inProcess("lot register's opening (in process)", [](AppContext &context) {
            LotRegister lots(context, LotRegisterMode::Consult);
            if (lots.activate() < 0 || lots.model().rowCount() == 0)
                qFatal("lot register without lots");
        }));
        figures.push_back(
            batch("remittance (zel-batch remessa)", {"remessa", "--empresa", "1", "--lote", QString::number(kLot)}));
        QFile::remove(m_folder.file(QStringLiteral("EDI/") + kRemittance.chopped(3) + QStringLiteral("Txt")));
        answerRemittance(m_folder);
        figures.push_back(batch("return of 10,000 (zel-batch retorno)",
                                {"retorno", "--empresa", "1", m_folder.file(QStringLiteral("EDI/") + kReturnFile)}));
        figures.push_back(inProcess("critique's first page (frmRetorno, in process)", [](AppContext &context) {
            FrmRetornoScreen screen(context, {kReturnFile, kLot});
            screen.show();
            QApplication::processEvents();
        }));
        figures.push_back(
            pdf("critique PDF (zel-batch relatorio critica)", {"critica", "--empresa", "1", "--retorno", kReturnFile}));
        figures.push_back(inProcess("borderô's first page (report window, in process)", [](AppContext &context) {
            ReportWindow window(context, std::make_unique<BorderoReport>(context, context.company(), kLot, kRemittance),
                                QStringLiteral("borderô"), QStringLiteral("bordero.pdf"));
            window.show();
            QApplication::processEvents();
        }));
        figures.push_back(pdf("borderô PDF (zel-batch relatorio bordero)",
                              {"bordero", "--empresa", "1", "--lote", QString::number(kLot)}));
        figures.push_back(pdf("totals per client PDF (zel-batch relatorio totais)", {"totais"}));
        figures.push_back(windowsStartup());
        return figures;
    }

private:
    // The median of three starts.
    Figure startUp()
    {
        std::vector<Figure> starts;
        for (int run = 0; run < 3; ++run)
            starts.push_back(batch("start-up (zel-batch verificar)", {"verificar"}));
        std::sort(starts.begin(), starts.end(), [](const Figure &a, const Figure &b) { return a.ms < b.ms; });
        return starts[1];
    }

    Figure batch(const char *job, const QStringList &arguments)
    {
        const BatchRun run = runBatch(QStringList{"--pasta", m_folder.path()} + arguments, -1);
        if (run.exitCode != 0)
            qFatal("%s: exit %d\n%s", job, run.exitCode, qPrintable((run.lines + run.errors).join(u'\n')));
        return {QString::fromUtf8(job), run.milliseconds, run.peakMiB};
    }

    Figure pdf(const char *job, const QStringList &arguments)
    {
        const QString output = m_folder.file(QStringLiteral("saida.pdf"));
        const Figure figure = batch(job, QStringList{"relatorio"} + arguments + QStringList{"--pdf", output});
        QFile::remove(output);
        return figure;
    }

    // `work` on the program folder's database opened as the program has it.
    Figure inProcess(const char *job, const std::function<void(AppContext &)> &work)
    {
        BenchMessages messages;
        NoScreens screens;
        SystemClock clock;
        AppContext context(messages, screens, clock, m_folder.path());
        context.useCompany({1, QStringLiteral("AB"), QStringLiteral("123456"), {}});
        Database::open(m_folder.database(), Database::kMain);
        resetPeakMemory();
        const double before = peakMiB();
        const double ms = millisecondsOf([&] { work(context); });
        Database::close(Database::kMain);
        return {QString::fromUtf8(job), ms, peakMiB() - before};
    }

    // The program's start-up up to its main window on the screen: the
    // compaction offer answered No, the checks, the database, the upgrades.
    Figure windowsStartup()
    {
        BenchMessages messages;
        NoScreens screens;
        SystemClock clock;
        AppContext context(messages, screens, clock, m_folder.path());
        resetPeakMemory();
        const double before = peakMiB();
        const double ms = millisecondsOf([&] {
            Startup startup(context);
            startup.setShortDateText([](const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); });
            Menu menu(context, &startup);
            if (!menu.load())
                qFatal("start-up: %s", qPrintable(messages.last));
            menu.show();
            QApplication::processEvents();
            startup.shutdown();
        });
        return {QStringLiteral("windows' start-up to the main window (in process)"), ms, peakMiB() - before};
    }

    const TestProgramFolder &m_folder;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 history = argc > 1 ? rowCount(argc, argv) : 10000000;

    const TestProgramFolder empty({"EDI", "Reimpressao"});
    prepare(empty);
    const TestProgramFolder full({"EDI", "Reimpressao"});
    const QString kept = argc > 2
        ? QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("history-%1.mdb").arg(history))
        : QString();
    const double built = millisecondsOf([&] {
        if (!kept.isEmpty() && QFile::exists(kept)) {
            QFile::remove(full.database());
            if (!QFile::copy(kept, full.database()))
                qFatal("cannot copy %s", qPrintable(kept));
            return;
        }
        writeHistory(full.database(), history / kHistoryLots);
        if (!kept.isEmpty() && !QFile::copy(full.database(), kept))
            qFatal("cannot keep %s", qPrintable(kept));
    });
    std::printf("history: %lld debits in %d lots ready in %.1f s, %.0f MB\n", history, kHistoryLots, built / 1e3,
                double(QFileInfo(full.database()).size()) / 1e6);
    std::fflush(stdout);
    prepare(full);
    // The history on disk before any job is timed: the jobs' own syncs would
    // otherwise wait for it.
    ::sync();

    const std::vector<Figure> before = Jobs(empty).run();
    const std::vector<Figure> after = Jobs(full).run();

    int failures = 0;
    std::printf("\n%-52s %10s %10s %10s      %s\n", "job on a lot of 10,000", "empty ms", "history ms", "limit ms",
                "MiB (empty / history)");
    for (size_t i = 0; i < before.size(); ++i) {
        double limit = 2 * before[i].ms + 300;
        if (after[i].job.startsWith(QLatin1String("lot register")))
            limit = std::min(limit, 300.0);
        if (after[i].job.startsWith(QLatin1String("windows")))
            limit = std::min(limit, 1500.0);
        const bool ok = after[i].ms <= limit;
        // Flat: within a tenth and a few MiB of the empty history's.
        const bool flat = after[i].memoryMiB <= before[i].memoryMiB * 1.1 + 5;
        failures += (ok ? 0 : 1) + (flat ? 0 : 1);
        std::printf("%-52s %10.1f %10.1f %10.1f %-4s %7.1f / %7.1f %s\n", qPrintable(after[i].job), before[i].ms,
                    after[i].ms, limit, ok ? "ok" : "SLOW", before[i].memoryMiB, after[i].memoryMiB,
                    flat ? "flat" : "GROWS");
    }
    std::printf("%s\n", failures == 0 ? "every job within its limit" : "SOME LIMITS MISSED");
    return failures == 0 ? 0 : 1;
}
