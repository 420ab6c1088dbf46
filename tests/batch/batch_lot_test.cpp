/*
 * Runs "zel-batch lote" against a database holding two companies' lots and three clients, and
 * compares the exit code, the printed lines and the rows left in the tables. Each row of the main
 * table starts from a newly filled folder, snapshots the remittances and client marks, runs the
 * command, and then expects either the new lot or both snapshots unchanged. Two further tests make
 * a statement fail halfway, and send a created lot as a remittance to check its records. Due dates
 * are worked out from today's date, because the program judges them against it.
 */
#include "support/BatchRun.h"
#include "support/Fixtures.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <QSqlQuery>
#include <QtTest>

using namespace zel::test;

namespace {

// Company 1 (AB, agreement 123) has lot 7, company 2 lot 12; three clients.
const QString kLots = QStringLiteral(
    "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_CNPJ_CPF, RM_Id_Emp, RM_Cod_Movimento, "
    "RM_Vlr_Debito, RM_Dta_Vencimento, RM_Dta_Criacao, RM_Hra_Criacao) VALUES "
    "(1, 7, '1.234.566', '11111111111', 'ID-A', 0, 25.5, '10/01/2026', '2026-01-02', '09:00:00'),"
    "(1, 7, '2.000.001', NULL, '', 1, 7, '10/01/2026', '2026-01-02', '09:00:00'),"
    "(2, 12, '12.345.674', NULL, NULL, 0, 99, '10/01/2026', '2026-01-02', '09:00:00')");
// Takes the lot number as %1. Accounts sort as text, which puts 1.234.566 before 12.345.674, and
// that before 2.000.001; the expected rows follow this order.
const QString kLotRows =
    QStringLiteral("SELECT RM_Cta_Corrente, RM_CNPJ_CPF, RM_Id_Emp, RM_Cod_Movimento, RM_Vlr_Debito, RM_Dta_Vencimento "
                   "FROM ZEL_Remessas WHERE RM_Cod_Emp = 1 AND RM_NSA_Rem = %1 ORDER BY RM_Cta_Corrente");
// Covers each company and column, so a refused run that touches another lot shows up too.
const QString kAllRows = QStringLiteral("SELECT * FROM ZEL_Remessas ORDER BY RM_Id");
const QString kMarks = QStringLiteral("SELECT CL_Cta_Corrente, CL_Selecionado FROM ZEL_Clientes ORDER BY 1");

// The form in which due dates are typed, printed and stored.
QString shown(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The first day from `day` on that is neither a Saturday nor a Sunday.
QDate weekdayFrom(QDate day)
{
    // Qt numbers the days from Monday as 1 to Sunday as 7, so this catches both 6 and 7.
    while (day.dayOfWeek() >= Qt::Saturday)
        day = day.addDays(1);
    return day;
}

// Starts from tomorrow, so the result lies 1 to 7 days ahead, a full week when today is a
// Saturday. It is never in the past nor near the 90-day limit, and only the Saturday question can
// come up.
QDate nextSaturday()
{
    QDate day = QDate::currentDate().addDays(1);
    while (day.dayOfWeek() != Qt::Saturday)
        day = day.addDays(1);
    return day;
}

// The three clients' rows as a generation for all clients writes them.
QStringList allClients(const QString &movement, const QString &value, const QString &due)
{
    // Movement, value and due date are the same for each client of a generated lot; only account,
    // document and identification differ. A missing document stays <null>, while an empty one
    // stays empty.
    const QString tail = u'|' + movement + u'|' + value + u'|' + due;
    return {"1.234.566|11111111111|ID-A" + tail, "12.345.674|<null>|" + tail, "2.000.001||ID-C" + tail};
}

// The two printed lines of a question: the problem with the value in brackets, then what is asked.
QStringList question(const QString &problem, const QString &shown, const QString &ask)
{
    return {problem + " ( " + shown + " )", ask};
}

const QString kGenerated = QStringLiteral("Gerando... Reg: 3 de 3");

} // namespace

// zel-batch lote on a program folder with two companies' lots; a refused
// run leaves every row and every client's mark as it found them.
class BatchLotTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createsTheLot_data();
    void createsTheLot();
    void aFailingStatementLeavesNothing();
    void theLotItMadeIsSent();

private:
    // Puts --empresa 1 ahead of the options, so a row can name another company by giving --empresa
    // again; the later one counts.
    BatchRun lote(const QStringList &options) const
    {
        return runBatchFrom(m_folder->path(),
                            QStringList{"--pasta", m_folder->path(), "lote", "--empresa", "1"} + options);
    }

    std::unique_ptr<TestProgramFolder> m_folder;
};

// Qt Test calls this before each data row as well as each plain test, so no row sees a lot made by
// another.
void BatchLotTest::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_folder->sql(fixture(QStringLiteral("lots.sql")));
    m_folder->sql(kLots);
    // The first folder is the pickup folder, where waiting remittances are looked for and new ones
    // are put.
    m_folder->setParametros(m_folder->file(QStringLiteral("EDI/Remessa")), m_folder->path(), QStringLiteral("/"),
                            m_folder->path());
}

void BatchLotTest::cleanup()
{
    m_folder.reset();
}

void BatchLotTest::createsTheLot_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("waiting"); // a file left in the pickup folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rows"); // of company 1's lot --lote, when created

    const QDate today = QDate::currentDate();
    // Tomorrow, or the Monday after when tomorrow falls on a weekend, so this date raises no
    // question.
    const QString due = shown(weekdayFrom(today.addDays(1)));
    const QString saturday = shown(nextSaturday());
    // At least 91 days ahead and moved off a weekend, so that the 90-day question is the only one
    // asked.
    const QString beyond = shown(weekdayFrom(today.addDays(91)));
    const QString retype = QStringLiteral("Deseja redigitar?");
    const QString confirm = QStringLiteral("Confirma esta data?");
    // Typed as 5.000,01 but printed back without the thousands separator.
    const QStringList above = question("Você informou um valor superior a 5.000,00", "5000,01", confirm);
    // Printed whenever --repetir is given, whether or not --mesmos-valores answers it with yes.
    const QStringList repeat{"Deseja repetir no novo lote,", "os mesmos valores do lote anterior?"};
    const QStringList none;
    // Follows a question that --confirmar could have answered; questions that ask to retype the
    // value do not get it.
    const QStringList unconfirmed{"Respondido Não: use --confirmar para responder Sim."};

    // The comma is the decimal sign, so 10,50 is stored as 10.5. Movement 0 is a debit, and
    // --cancelamento turns it into 1.
    QTest::newRow("all clients, value and due date")
        << QStringList{"--lote", "20", "--valor", "10,50", "--vencimento", due} << "" << 0 << QStringList{kGenerated}
        << allClients("0", "10.5", due);
    QTest::newRow("no value nor due date")
        << QStringList{"--lote", "20"} << "" << 0 << QStringList{kGenerated} << allClients("0", "<null>", "<null>");
    QTest::newRow("cancellations") << QStringList{"--lote", "20", "--cancelamento", "--valor", "1"} << "" << 0
                                   << QStringList{kGenerated} << allClients("1", "1", "<null>");
    // Number 12 belongs to company 2, and numbers are taken per company, so company 1 can still
    // use it.
    QTest::newRow("another company's number")
        << QStringList{"--lote", "12"} << "" << 0 << QStringList{kGenerated} << allClients("0", "<null>", "<null>");
    QTest::newRow("number taken") << QStringList{"--lote", "7"} << "" << 1
                                  << QStringList{"Lote Solicitado já existe. Processo cancelado."} << none;
    // 100000 is the first number with six digits. It is refused by the job with 1, unlike the
    // letter and the zero below, which are usage errors and end with 2.
    QTest::newRow("number over five digits")
        << QStringList{"--lote", "100000"} << "" << 1 << QStringList{"Próximo Nº Lote não é valido."} << none;
    QTest::newRow("number not a number") << QStringList{"--lote", "2o"} << "" << 2 << none << none;
    QTest::newRow("number zero") << QStringList{"--lote", "0"} << "" << 2 << none << none;
    // There is no --repetir to name the lot the values would come from.
    QTest::newRow("same values without a lot")
        << QStringList{"--lote", "20", "--mesmos-valores"} << "" << 2 << none << none;
    QTest::newRow("company not registered")
        << QStringList{"--lote", "20", "--empresa", "9"} << "" << 1 << QStringList{"Empresa não cadastrada: 9"} << none;

    // An option given with an empty value is an answer that is refused; an option left out just
    // leaves the column null.
    const QStringList emptyAnswer{"Procedimento não realizado. ", "Parâmetro inválido..."};
    QTest::newRow("value empty") << QStringList{"--lote", "20", "--valor", ""} << "" << 1 << emptyAnswer << none;
    QTest::newRow("due date empty") << QStringList{"--lote", "20", "--valor", "10", "--vencimento", ""} << "" << 1
                                    << emptyAnswer << none;
    // Even with --confirmar the run is refused, because the question is whether to type the value
    // again and not whether to accept it.
    QTest::newRow("value not a number") << QStringList{"--lote", "20", "--valor", "abc", "--confirmar"} << "" << 1
                                        << question("Você informou um valor inválido.", "abc", retype) << none;
    // A byte that is not UTF-8 is read as a Windows-1252 character, and the lines of the box stay apart.
    QTest::newRow("value of a byte not UTF-8") << QStringList{"--lote", "20", "--valor", "\\0347"} << "" << 1
                                               << question("Você informou um valor inválido.", "ç", retype) << none;
    QTest::newRow("value zero") << QStringList{"--lote", "20", "--valor", "0"} << "" << 1
                                << question("Você informou um valor menor ou igual a zero.", "0", retype) << none;
    // The -3 after --valor is read as its value and not as an option.
    QTest::newRow("value negative") << QStringList{"--lote", "20", "--valor", "-3", "--confirmar"} << "" << 1
                                    << question("Você informou um valor menor ou igual a zero.", "-3", retype) << none;
    // The limit itself passes without a question; one cent more, in the next row, is asked about.
    QTest::newRow("value 5.000,00") << QStringList{"--lote", "20", "--valor", "5.000,00"} << "" << 0
                                    << QStringList{kGenerated} << allClients("0", "5000", "<null>");
    // The due date is a good one, so the value is the only reason for the refusal.
    QTest::newRow("value above, not confirmed")
        << QStringList{"--lote", "20", "--valor", "5.000,01", "--vencimento", due} << "" << 1 << above + unconfirmed
        << none;
    QTest::newRow("value above, confirmed")
        << QStringList{"--lote", "20", "--valor", "5.000,01", "--confirmar"} << "" << 0
        << above + QStringList{kGenerated} << allClients("0", "5000.01", "<null>");

    // February has no 31st, and --confirmar cannot make the date acceptable.
    QTest::newRow("due date invalid") << QStringList{"--lote", "20", "--vencimento", "31/02/2027", "--confirmar"} << ""
                                      << 1 << question("Você informou uma data inválida.", "31/02/2027", retype)
                                      << none;
    QTest::newRow("due date yesterday")
        << QStringList{"--lote", "20", "--vencimento", shown(today.addDays(-1)), "--confirmar"} << "" << 1
        << question("Você informou uma data inferior a atual.", shown(today.addDays(-1)), retype) << none;
    // Today is accepted as a due date, but on a weekend the program asks about it first. The
    // expected lines are chosen by the current day so that the test holds on any day of the week.
    const QStringList weekend = today.dayOfWeek() == Qt::Saturday
        ? question("A data informada é sábado.", shown(today), confirm)
        : today.dayOfWeek() == Qt::Sunday ? question("A data informada é domingo.", shown(today), confirm)
                                          : none;
    QTest::newRow("due date today") << QStringList{"--lote", "20", "--vencimento", shown(today), "--confirmar"} << ""
                                    << 0 << weekend + QStringList{kGenerated}
                                    << allClients("0", "<null>", shown(today));
    QTest::newRow("a Saturday, not confirmed")
        << QStringList{"--lote", "20", "--valor", "10", "--vencimento", saturday} << "" << 1
        << question("A data informada é sábado.", saturday, confirm) + unconfirmed << none;
    QTest::newRow("a Saturday, confirmed")
        << QStringList{"--lote", "20", "--vencimento", saturday, "--confirmar"} << "" << 0
        << question("A data informada é sábado.", saturday, confirm) + QStringList{kGenerated}
        << allClients("0", "<null>", saturday);
    QTest::newRow("beyond 90 days, confirmed")
        << QStringList{"--lote", "20", "--vencimento", beyond, "--confirmar"} << "" << 0
        << question("Você informou uma data superior a 90 dias.", beyond, confirm) + QStringList{kGenerated}
        << allClients("0", "<null>", beyond);

    // Copies the accounts, documents and identifications of lot 7 but not its values, so both
    // values are null. The movement comes from the options, which turns the second row's 1 into 0,
    // and its null document is written as 0.
    QTest::newRow("repeat without values")
        << QStringList{"--lote", "20", "--repetir", "7", "--vencimento", due} << "" << 0
        << repeat + QStringList{"Gerando... Reg: 2 de 2"}
        << QStringList{"1.234.566|11111111111|ID-A|0|<null>|" + due, "2.000.001|0||0|<null>|" + due};
    // The values 25.5 and 7 are copied, but the old due date 10/01/2026 is not, and --cancelamento
    // gives both rows movement 1.
    QTest::newRow("repeat with the values")
        << QStringList{"--lote", "20", "--repetir", "7", "--mesmos-valores", "--cancelamento"} << "" << 0
        << repeat + QStringList{"Gerando... Reg: 2 de 2"}
        << QStringList{"1.234.566|11111111111|ID-A|1|25.5|<null>", "2.000.001|0||1|7|<null>"};
    // --valor is applied after the copy, so 3 replaces both 25.5 and 7.
    QTest::newRow("repeat, value set over the copied ones")
        << QStringList{"--lote", "20", "--repetir", "7", "--mesmos-valores", "--valor", "3"} << "" << 0
        << repeat + QStringList{"Gerando... Reg: 2 de 2"}
        << QStringList{"1.234.566|11111111111|ID-A|0|3|<null>", "2.000.001|0||0|3|<null>"};
    // Lot 12 exists only for company 2, so company 1 has nothing to repeat. The question is still
    // printed before the refusal.
    QTest::newRow("repeat another company's lot")
        << QStringList{"--lote", "20", "--repetir", "12"} << "" << 1
        << repeat + QStringList{"Não há parâmentros válidos paraexecução da rotina..."} << none;

    // The name joins DA, the company's AB and the lot in four digits. Its letter case differs from
    // the DAAB0020.Txt the program writes, so the file must be found whatever the case.
    QTest::newRow("remittance of that number waiting")
        << QStringList{"--lote", "20", "--valor", "10"} << "daab0020.TXT" << 1
        << QStringList{"Não é possivel alterar o lote.",
                       "A remessa deste lote aguarda a transmissão no diretório do EDI."}
        << none;
    // The waiting file blocks only the setting of values: without --valor or --vencimento the lot
    // is created.
    QTest::newRow("remittance waiting, lot left without values")
        << QStringList{"--lote", "20"} << "DAAB0020.Txt" << 0 << QStringList{kGenerated}
        << allClients("0", "<null>", "<null>");
}

void BatchLotTest::createsTheLot()
{
    QFETCH(QStringList, options);
    QFETCH(QString, waiting);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rows);
    if (!waiting.isEmpty())
        m_folder->write("EDI/Remessa/" + waiting, "waiting\r\n");
    // Both snapshots must be taken before the run, as they are what a refused run is compared
    // with.
    const QStringList before = m_folder->rows(kAllRows);
    const QStringList marks = m_folder->rows(kMarks);

    const BatchRun run = lote(options);

    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.lines, lines);
    if (exitCode == 2)
        QVERIFY(!run.errors.isEmpty());
    // A refused run must leave no new row and no changed mark, even if it had begun to generate.
    if (exitCode != 0) {
        QCOMPARE(m_folder->rows(kAllRows), before);
        QCOMPARE(m_folder->rows(kMarks), marks);
        return;
    }
    // Takes the lot number from the second option, so each row that creates a lot has to begin
    // with --lote and its number.
    QCOMPARE(m_folder->rows(kLotRows.arg(options.at(1))), rows);
    // A lot for all clients marks each of them SIM. Repeating a lot leaves three different marks,
    // and the null comes first because SQLite sorts nulls before text.
    const QStringList marked = options.contains("--repetir") ? QStringList{"<null>", "NAO", "SIM"} : QStringList{"SIM"};
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT DISTINCT CL_Selecionado FROM ZEL_Clientes ORDER BY 1")), marked);
}

// A statement that fails after the rows were written takes them back, with
// the marks of "Todos os Clientes".
void BatchLotTest::aFailingStatementLeavesNothing()
{
    // One statement with a ";" of its own.
    m_folder->fill([](const QSqlDatabase &db) {
        // The trigger fires only when a due date is updated, which happens after the rows are
        // inserted, so the failure comes with rows already written.
        QVERIFY(
            QSqlQuery(db).exec(QStringLiteral("CREATE TRIGGER Falha BEFORE UPDATE OF RM_Dta_Vencimento ON "
                                              "ZEL_Remessas BEGIN SELECT RAISE(ABORT, 'vencimento recusado'); END")));
    });
    const QStringList before = m_folder->rows(kAllRows);
    const QStringList marks = m_folder->rows(kMarks);

    // A due date has to be given, otherwise nothing would set off the trigger.
    const BatchRun run =
        lote({"--lote", "20", "--valor", "10", "--vencimento", shown(weekdayFrom(QDate::currentDate().addDays(1)))});

    QCOMPARE(run.exitCode, 1);
    // The database's own error text must reach the user among the printed lines.
    QVERIFY2(run.lines.join(u'\n').contains("vencimento recusado"), qPrintable(run.lines.join(u'\n')));
    QCOMPARE(m_folder->rows(kAllRows), before);
    QCOMPARE(m_folder->rows(kMarks), marks);
}

// The lot it made has all a remittance needs: one E record per client with
// the value and the due date.
void BatchLotTest::theLotItMadeIsSent()
{
    const QDate due = weekdayFrom(QDate::currentDate().addDays(1));
    QCOMPARE(lote({"--lote", "20", "--valor", "10,50", "--vencimento", shown(due)}).exitCode, 0);

    const BatchRun sent = runBatch({"--pasta", m_folder->path(), "remessa", "--empresa", "1", "--lote", "20"});

    QCOMPARE(sent.exitCode, 0);
    // The folder name holds agreement 123 filled up to six digits.
    const QList<QByteArray> records = m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0020.txt")).split('\n');
    QCOMPARE(records.size(), 6); // A, three E, Z and the end of the last line
    const QByteArray dueDate = due.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(records[i].left(1), "E");
        // Counting from 0, the due date takes positions 44 to 51 as year, month and day, and the
        // value the next 15 positions in cents, so 10,50 becomes 1050 with zeros in front.
        QCOMPARE(records[i].mid(44, 8), dueDate);
        QCOMPARE(records[i].mid(52, 15), "000000000001050");
    }
    // After the Z come six digits with the number of records, 5 for A, three E and Z, and then 17
    // digits with the total in cents, 3 times 1050, or 3150.
    QCOMPARE(records[4].left(24), "Z00000500000000000003150");
    // The file left for pickup must equal the kept copy byte for byte. The two names end in .Txt
    // and .txt, which are different files where case counts.
    QCOMPARE(m_folder->read(QStringLiteral("EDI/Remessa/DAAB0020.Txt")),
             m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0020.txt")));
}

QTEST_GUILESS_MAIN(BatchLotTest)
#include "batch_lot_test.moc"
