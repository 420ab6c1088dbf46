// Times return processing and client import on a synthetic program folder of
// N debits, each beside a bare loop that does the same row work on the same
// SQLite file with one prepared statement in one transaction.
//
//   bench_returns [N]      (default 1000000)

#include "app/AppContext.h"
#include "app/Clock.h"
#include "app/Messages.h"
#include "app/ScreenOpener.h"
#include "app/Suporte.h"
#include "database/Database.h"
#include "database/Transaction.h"
#include "interchange/ReturnFileAction.h"
#include "interchange/screens/ProgressDisplay.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

using namespace zel;

namespace {

// Answers at once, so no job waits for a user, and keeps the text of the latest message, from
// which main tells whether a job succeeded.
class SilentMessages final : public Messages {
public:
    Answer show(const Message &message) override
    {
        last = message.text;
        // A message with just an OK button gets Ok; a question gets its own default answer, as if
        // the user had pressed Enter.
        return message.buttons == MessageButtons::Ok ? Answer::Ok : message.defaultAnswer;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &defaultText) override
    {
        // Accepts the proposed text and so never reports a cancelled input.
        return defaultText;
    }
    QString last;
};

// Reports each screen as not opened, so the jobs run without windows.
class NoScreens final : public ScreenOpener {
public:
    bool open(const ScreenRequest &) override { return false; }
};

// Linux gives ru_maxrss in KiB, so 512,000 becomes 500 MiB. The mark never falls, so the peak
// shown for a later job includes the earlier ones.
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Uses a steady timer and includes everything the job does, so preparation belongs outside the
// function passed in.
double seconds(const std::function<void()> &job)
{
    QElapsedTimer timer;
    timer.start();
    job();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Field positions count from 1: {45, "20240305"} fills bytes 44 to 51 of the array. Each text
// replaces as many blanks as it is long, so the line stays at 150 bytes plus CR LF as long as the
// fields end within it.
QByteArray record(char code, std::initializer_list<std::pair<int, QByteArray>> fields)
{
    QByteArray line(150, ' ');
    line[0] = code;
    for (const auto &[start, text] : fields)
        line.replace(start - 1, text.size(), text);
    return line + "\r\n";
}

// Account number i as dd.ddd.ddd with its check digit.
QString account(qint64 i)
{
    // For i = 1 the base is 1000001; the doubled first and last digits add up to 4, so the check
    // digit is 6 and the account 10.000.016. A product above 9 loses 9 (14 becomes 5), and the
    // last % 10 turns a 10 into 0. The base keeps its seven digits for i up to 8,999,999.
    const QString base = QString::number(1000000 + i).rightJustified(7, u'0');
    static const int weights[] = {2, 1, 2, 1, 2, 1, 2};
    int sum = 0;
    for (int p = 0; p < 7; ++p) {
        const int product = base[p].digitValue() * weights[p];
        sum += product > 9 ? product - 9 : product;
    }
    const int check = (10 - sum % 10) % 10;
    return Suporte::Formata_Conta(base + QString::number(check));
}

// Calls line with 0 to lines - 1 and replaces a file that is already there.
void writeFile(const QString &path, qint64 lines, const std::function<QByteArray(qint64)> &line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (qint64 i = 0; i < lines; ++i)
        file.write(line(i));
}

void copyFile(const QString &from, const QString &to)
{
    // QFile::copy refuses to overwrite, so the target goes first; it does not matter if there was
    // none.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s", qPrintable(from));
}

// The program folder with one company and N debits; a pristine copy of the
// databases is kept so every timed job starts from the same state.
void buildFolder(const QString &folder, qint64 n)
{
    for (const char *name : {"ZEL.mdb", "Import.Mdb"})
        copyFile(QStringLiteral(ZEL_DELIVERED_DIR "/") + QLatin1String(name), folder + u'/' + QLatin1String(name));
    for (const char *sub : {"EDI", "Retornos", "Ret_Proc", "Entrada"})
        QDir().mkpath(folder + u'/' + QLatin1String(sub));
    {
        // The inner block makes the handle, the statement and the transaction go away before the
        // connection is closed by name, which Qt requires.
        QSqlDatabase db = Database::open(folder + QStringLiteral("/ZEL.mdb"), QStringLiteral("build"));
        Transaction transaction(db);
        Database::exec(db, QStringLiteral("INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                                          "VALUES (1, '123456', 'EMPRESA', 'AB')"));
        QSqlQuery insert = Database::prepare(
            db, QStringLiteral("INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, "
                               "RM_Vlr_Debito, RM_Dta_Vencimento) VALUES (?, 1, 7, ?, 10.5, '10/03/2024')"));
        for (qint64 i = 1; i <= n; ++i)
            Database::run(insert, {i, account(i)});
        // Lets go of the prepared statement before the transaction is committed.
        insert = QSqlQuery();
        transaction.commit();
    }
    Database::close(QStringLiteral("build"));
    // Copied after the commit and the close, so the pristine file holds all the debits.
    copyFile(folder + QStringLiteral("/ZEL.mdb"), folder + QStringLiteral("/ZEL.pristine"));
    copyFile(folder + QStringLiteral("/Import.Mdb"), folder + QStringLiteral("/Import.pristine"));
}

// Undoes what a job did to both databases. The connection is closed before its file is replaced
// and opened again on the new one; bareLoop relies on that main connection.
void restore(const QString &folder)
{
    Database::close(Database::kMain);
    copyFile(folder + QStringLiteral("/ZEL.pristine"), folder + QStringLiteral("/ZEL.mdb"));
    copyFile(folder + QStringLiteral("/Import.pristine"), folder + QStringLiteral("/Import.Mdb"));
    Database::open(folder + QStringLiteral("/ZEL.mdb"), Database::kMain);
}

// The bare loop: read every line, cut its fields, run one prepared statement.
void bareLoop(const QString &path, const QString &sql,
              const std::function<QVariantList(const QByteArray &)> &values, const QString &attach = {})
{
    QSqlDatabase db = QSqlDatabase::database(Database::kMain);
    if (!attach.isEmpty())
        Database::exec(db, QStringLiteral("ATTACH DATABASE ? AS staging"), {attach});
    {
        Transaction transaction(db);
        QSqlQuery query = Database::prepare(db, sql);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        char buffer[4096];
        qint64 got = 0;
        // readLine stops at the end of a line or when the buffer is full. The lines written here
        // are 152 bytes at most, so each arrives whole; 0 or a negative result ends the loop.
        while ((got = file.readLine(buffer, sizeof buffer)) > 0) {
            // The array points into buffer without copying, and the next readLine overwrites it.
            // The values function must copy whatever it returns.
            const QVariantList bound = values(QByteArray::fromRawData(buffer, got));
            // An empty list means the line has no row to write, such as the header or a client
            // with an invalid account.
            if (bound.isEmpty())
                continue;
            // Values are bound by position, so their order must match the question marks of the
            // statement.
            for (int i = 0; i < bound.size(); ++i)
                query.bindValue(i, bound[i]);
            if (!query.exec())
                qFatal("bare loop failed");
        }
        query = QSqlQuery();
        transaction.commit();
    }
    if (!attach.isEmpty())
        Database::exec(db, QStringLiteral("DETACH DATABASE staging"));
}

// The ratio is the price of the workflow over the plain row work: 12 s against 8 s gives 1.50.
void report(const char *job, double workflow, double bare)
{
    std::printf("%-34s %8.2f s   bare %8.2f s   ratio %5.2f   peak %6.1f MiB\n", job, workflow, bare,
                workflow / bare, peakMiB());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 n = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    QTemporaryDir temporary;
    const QString folder = temporary.path();
    const QString returnFile = QStringLiteral("RET0007.Dbt");
    const QString clientFile = QStringLiteral("CLIENTES.Cad");

    // Built once; each timed job then starts from the copies that restore puts back.
    const double built = seconds([&] { buildFolder(folder, n); });
    const QByteArray header = record('A', {{2, "2"}, {3, "1234"}, {74, "000007"}, {82, "DEBITO AUTOMATICO"}});
    auto returnLine = [&](qint64 i) {
        return i == 0 ? header : record('F', {{45, "20240305"}, {68, "00"}, {70, QByteArray::number(i)}});
    };
    // Fixed columns of 30, 25 and 14 bytes, then CR LF; the bare import below cuts at the same
    // places.
    auto clientLine = [](qint64 i) {
        return QByteArray("CLIENTE ").append(QByteArray::number(i)).leftJustified(30, ' ')
            + QByteArray("ID").append(QByteArray::number(i)).leftJustified(25, ' ')
            + account(i).toLatin1().leftJustified(14, ' ') + "\r\n";
    };
    std::printf("N = %lld; folder built in %.2f s, peak %.1f MiB\n", n, built, peakMiB());

    SilentMessages messages;
    NoScreens screens;
    SystemClock clock;
    AppContext context(messages, screens, clock, folder);
    // The company that buildFolder inserted and that owns all the debits.
    context.state.Empresa_Atual = 1;
    const QString edi = folder + QStringLiteral("/EDI");
    const QString entrada = folder + QStringLiteral("/Entrada");

    // Return processing, bare and through the workflow (batch and screen).
    auto leaveReturn = [&] {
        // Puts the file side back to its start, with no copy in Ret_Proc and a new one in EDI;
        // restore does the same for the databases.
        QFile::remove(folder + QStringLiteral("/Ret_Proc/") + returnFile);
        writeFile(edi + u'/' + returnFile, n + 1, returnLine);
    };
    const QString debitResult = QStringLiteral(
        "UPDATE ZEL_Remessas SET RM_Cod_Retorno = ?, RM_Dta_Debito = ?, RM_Dta_Processamento = ?,"
        " RM_NSA_Ret = ?, RM_Nm_Arq_Ret = ? WHERE RM_Id = ?");
    leaveReturn();
    restore(folder);
    const double bareReturn = seconds([&] {
        bareLoop(edi + u'/' + returnFile, debitResult, [&](const QByteArray &line) -> QVariantList {
            if (line[0] != 'F')
                return {};
            // Turns "20240305" at bytes 44 to 51 into "05/03/2024" by taking the day, the month
            // and the year in turn.
            const QString date = QString::fromLatin1(line.mid(50, 2) + '/' + line.mid(48, 2) + '/' + line.mid(44, 4));
            // The values follow the SET list, with the debit's id last for the WHERE clause. The
            // date serves both date columns, and 7 is the number in the header.
            return {QString::fromLatin1(line.mid(67, 2)), date, date, 7, returnFile,
                    line.mid(69, 60).trimmed().toLongLong()};
        });
    });
    // The bare loop just reads the file, so the databases are all that must be put back here.
    restore(folder);
    const double batchReturn = seconds([&] {
        ReturnFileAction(context, ReturnFileAction::Mode::ProcessReturns).run(edi, returnFile);
    });
    // A job that gave up early would look fast, so its closing message is checked before the time
    // is reported.
    if (!messages.last.startsWith(u"Fim do processamento"))
        qFatal("return not processed: %s", qPrintable(messages.last));
    report("return processing (batch)", batchReturn, bareReturn);

    leaveReturn();
    restore(folder);
    // The widgets are never shown; what is measured is the cost of updating them from the progress
    // calls.
    QLabel counter;
    QProgressBar bar;
    ProgressDisplay display(&counter, &bar);
    const double screenReturn = seconds([&] {
        ReturnFileAction(context, ReturnFileAction::Mode::ProcessReturns)
            .run(edi, returnFile, [&](qint64 done, qint64 total) { display(done, total); });
    });
    // Set against the same bare time as the batch run, so the two ratios can be compared directly.
    report("return processing (screen)", screenReturn, bareReturn);
    std::printf("%-34s %s; screen / batch %.2f\n", "", qPrintable(counter.text()), screenReturn / batchReturn);

    // Client import: the bare loop adds the clients straight, the workflow
    // stages them in Import.Mdb first.
    auto leaveClients = [&] {
        QFile::remove(folder + QStringLiteral("/Ret_Proc/") + clientFile);
        writeFile(entrada + u'/' + clientFile, n, clientLine);
    };
    leaveClients();
    restore(folder);
    const double bareImport = seconds([&] {
        bareLoop(entrada + u'/' + clientFile,
                 QStringLiteral("INSERT OR IGNORE INTO ZEL_Clientes (CL_Nome, CL_Id_Emp, CL_Cta_Corrente, "
                                "CL_Selecionado) VALUES (?, ?, ?, 'NAO')"),
                 [](const QByteArray &line) -> QVariantList {
                     // Keeps the digits and takes the last eight: "10.000.016" becomes "10000016"
                     // and is then formatted again. An account that fails its check yields no row.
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
    });
    // Also removes the clients the bare loop has just added, so the workflow does not meet them as
    // duplicates.
    restore(folder);
    const double batchImport = seconds([&] {
        ReturnFileAction(context, ReturnFileAction::Mode::ImportClients).run(entrada, clientFile);
    });
    if (!messages.last.startsWith(u"Os clientes"))
        qFatal("clients not imported: %s", qPrintable(messages.last));
    // Counts the whole table, as a check that the import left rows behind.
    const qint64 imported =
        Database::scalar(context.database(), QStringLiteral("SELECT COUNT(*) FROM ZEL_Clientes")).toLongLong();
    report("client import (batch)", batchImport, bareImport);
    std::printf("%-34s %lld clients imported\n", "", imported);
    Database::close(Database::kMain);
    return 0;
}
