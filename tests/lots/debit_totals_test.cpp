/*
 * Compares totals stored beside the debits with the same totals summed afresh, after each kind of
 * write. Every test starts from a new folder whose odd debits were inserted through the bare
 * SQLite library before the session opened, then writes through the program, through a return file
 * or from outside. The common check is verifyInStep, which reads the kept and the summed rows and
 * also asks the program for its own verdict. Two tests go further and break the upkeep, by
 * refusing an update half way or by dropping triggers, to see the totals restored. Steps within a
 * test build on the debits left by earlier ones, so their order matters.
 */
#include "database/AnswerTotals.h"
#include "database/Database.h"
#include "database/DatabaseUpgrade.h"
#include "database/DebitTotals.h"
#include "database/SqliteStatement.h"
#include "database/Transaction.h"
#include "interchange/ReturnFileAction.h"
#include "lots/LotGeneration.h"
#include "lots/LotRegister.h"
#include "lots/LotRows.h"
#include "support/Fixtures.h"
#include "support/ReturnRecords.h"
#include "support/SessionFixture.h"

#include <QDir>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <sqlite3.h>

using namespace zel;
using namespace zel::test;

namespace {

// Ends in VALUES so that tests append their own rows. RM_Id is not listed: the database assigns
// it, and the tests read it back when a return has to name a debit.
const QString kInsert = QStringLiteral(
    "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Dta_Criacao, RM_Cod_Movimento, "
    "RM_Vlr_Debito, RM_Cod_Retorno) VALUES ");

// Debits no screen writes: every storage class in the keys, missing and odd
// values, answers of every kind, other companies.
const QString kOddDebits = QStringLiteral(
    "(1, 7, '1.234.566', '2026-11-02', 0, 10.5, '00'), (1, 7, '12.345.674', '2026-11-03', 0, 1.005, '1'), "
    "(1, 7, '1.234.566', '2026-11-02', 1, 3, ''), (1, 7, '2.000.001', '2026-11-02', 0, NULL, '30'), "
    "(1, 7, '12.345.674', '2026-11-02', '1', 1, NULL), (1, 7, 'x', '2026-11-02', 'x', -2.25, '00'), "
    "(1, 7.5, '1', X'323032', 0, 4, X'3030'), (1, 7.5, '2', '202', 0, 5, '01'), (1, 'sete', NULL, NULL, NULL, 'abc', "
    "'00'), (1, 8, X'41', X'41', 0, 1, '00'), (1, 8, '2.000.001', X'41', 1, 2, '00'), (1, 8, '3', 'A', 1, 4, '00'), "
    "(2, 7, '1.234.566', '2026-11-02', 0, 2, '00'), (NULL, 7, NULL, '2026-11-02', 0, 3, '00')");

// Statements run through the engine's own library, as another program or
// the sqlite3 shell runs them: no function or setting of this program.
void runElsewhere(const QString &file, const QString &sql)
{
    // The error text is copied before sqlite3_free releases it, and the connection is closed
    // before the check, because a failing QVERIFY2 returns at once and would leave the file open.
    // sqlite3_exec runs several statements separated by semicolons in one call. A trigger that
    // needed a function registered by the program would fail here.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int code = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString text = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(code == SQLITE_OK, qPrintable(text));
}

} // namespace

// The totals kept beside the debits are those that summing the debits
// gives, after every program step that writes debits and after any other
// program's write; the lot register shows them as the GROUP BY of the debits.
class DebitTotalsTest : public QObject, private SessionFixture {
    Q_OBJECT

public:
    // The fixed clock dates generated lots 2024-03-06. The client included later is dated
    // 2024-03-07 and so forms a group of its own, which the deletion step counts on.
    DebitTotalsTest()
        : SessionFixture(QDateTime(QDate(2024, 3, 6), QTime(10, 0)))
    {
    }

private slots:
    // The odd debits are in the file before openSession, so the session has to arrive at totals
    // that cover rows it did not write. The company and the folder of returns are set last, since
    // they belong to the session's context.
    void init()
    {
        newFolder();
        m_folder->sql(fixture(QStringLiteral("lots.sql")));
        runElsewhere(m_folder->database(), kInsert + kOddDebits);
        QDir().mkpath(m_folder->file(QStringLiteral("EDI")));
        openSession();
        useStoredCompany(1);
        m_context->useParameters({.returns = m_folder->file(QStringLiteral("EDI"))});
    }
    void cleanup() { closeSession(); }

    void inStepAfterEveryWriter();
    void registerShowsTheGroupsOfTheDebits();
    void returnsKeepTheTotalsInStep();
    void answersSummedInPartsKeepTheTotalsInStep();
    void summedAgainWhenATriggerWasMissing();

private:
    // Sorting by the first four columns lets kept and summed rows be compared whatever order each
    // query gives them. The query must have at least four columns, or SQLite rejects the ORDER BY
    // positions.
    QStringList ordered(const QString &query) const
    {
        return m_folder->rows(QStringLiteral("SELECT * FROM (%1) ORDER BY 1, 2, 3, 4").arg(query));
    }
    // The row lists are compared first because a difference there shows the rows involved; inStep
    // only answers yes or no. A failed check returns from this helper alone and the calling test
    // runs on.
    void verifyInStep(const char *after)
    {
        const QSqlDatabase db = m_context->database();
        QCOMPARE(ordered(DebitTotals::keptLots()), ordered(DebitTotals::summedLots()));
        QCOMPARE(ordered(DebitTotals::keptAccounts()), ordered(DebitTotals::summedAccounts()));
        QVERIFY2(DebitTotals::inStep(db), after);
    }
    // write() runs inside a transaction opened and committed here, unlike run(), which other tests
    // call without one. If no row was written the QVERIFY returns before the commit.
    void generate(LotGeneration::Source source, qint32 lot, qint32 previous)
    {
        Transaction transaction(m_context->database());
        QVERIFY(LotGeneration(*m_context, {lot, 1, 0}).write(source, true, previous, {}) > 0);
        transaction.commit();
    }
    // The query does not look at the company, which is enough for lots 20 and 21, generated here
    // for company 1 alone.
    qint64 firstDebitOf(qint32 lot) const
    {
        return Database::scalar(m_context->database(),
                                QStringLiteral("SELECT MIN(RM_Id) FROM ZEL_Remessas WHERE RM_NSA_Rem = ?"), {lot})
            .toLongLong();
    }
};

void DebitTotalsTest::inStepAfterEveryWriter()
{
    const QSqlDatabase db = m_context->database();
    verifyInStep("another program's rows");
    // The steps form a chain: lot 20 is generated, changed, given one client and deprived of one
    // debit; lot 21 is copied from it, answered by a return and finally deleted from outside.
    // Moving or removing a step changes what the later ones find.
    const std::vector<std::pair<const char *, std::function<void()>>> writers = {
        {"generation", [&] { generate(LotGeneration::Source::AllClients, 20, 0); }},
        {"value", [&] { LotRows(db, 1, 20).setValue(Centavos(1050)); }},
        {"due date", [&] { LotRows(db, 1, 20).setDueDate(QDate(2024, 4, 10)); }},
        {"include",
         [&] {
             // The creation date differs from that of the generated debits, so this client stands
             // alone in its group.
             QVERIFY(LotRows(db, 1, 20).addClient("2.000.001", 1, QDateTime({2024, 3, 7}, {})) > 0);
         }},
        {"remove", [&] { QVERIFY(LotRows(db, 1, 20).removeRow(firstDebitOf(20))); }},
        {"generation from a lot", [&] { generate(LotGeneration::Source::PreviousLot, 21, 20); }},
        {"return",
         [&] {
             // The debit of lot 21 with the lowest id is answered 01 and the next id 00, which
             // relies on the copy having received consecutive ids. The stored code is read back
             // afterwards, because a return that changed nothing would also leave the totals in
             // step.
             const QString id = QString::number(firstDebitOf(21));
             m_folder->write("EDI/RET.Dbt",
                             lines({returnHeader("2", "1234", "000009"), returnResult(id.toLatin1(), "01"),
                                    returnResult(QByteArray::number(firstDebitOf(21) + 1), "00"),
                                    record('C', {{31, "0002000001"}})}));
             m_folder->sql("UPDATE ZEL_Empresa SET EM_Cod_Convenio = '123456' WHERE EM_Codigo = 1");
             useStoredCompany(1);
             ReturnFileAction(*m_context, ReturnFileAction::Mode::ProcessReturns)
                 .run(m_folder->file("EDI"), "RET.Dbt", {});
             QCOMPARE(Database::scalar(db, "SELECT RM_Cod_Retorno FROM ZEL_Remessas WHERE RM_Id = ?", {id}),
                      QVariant("01"));
         }},
        {"deletion of a group", [&] { QCOMPARE(LotRows(db, 1, 20).removeGroup("2024-03-07", 1), 1); }},
        {"another program's changes",
         [&] {
             // Each statement moves debits differently: to another lot with the value lost, to
             // another account, out of the table, and from one answer to another. The code stored
             // as the blob X'3030' does not equal the text '00', so SQLite leaves that debit out
             // of the second statement.
             runElsewhere(m_folder->database(),
                          "UPDATE ZEL_Remessas SET RM_NSA_Rem = 8, RM_Vlr_Debito = NULL WHERE RM_NSA_Rem = 7.5;"
                          "UPDATE ZEL_Remessas SET RM_Cta_Corrente = '9' WHERE RM_Cod_Retorno = '00';"
                          "DELETE FROM ZEL_Remessas WHERE RM_NSA_Rem = 21;"
                          "DELETE FROM ZEL_Remessas WHERE RM_Id = (SELECT MIN(RM_Id) FROM ZEL_Remessas "
                          "WHERE RM_NSA_Rem = 7 AND RM_Cod_Retorno = '00');"
                          "UPDATE ZEL_Remessas SET RM_Cod_Retorno = '1' WHERE RM_Cod_Retorno = '30'");
         }},
    };
    for (const auto &[name, write] : writers) {
        write();
        // A QVERIFY inside a writer returns only from that lambda, so the failure has to be asked
        // for here to stop the loop.
        if (QTest::currentTestFailed())
            QFAIL(name);
        verifyInStep(name);
    }
    m_messages.clear();
}

void DebitTotalsTest::registerShowsTheGroupsOfTheDebits()
{
    // Each shown row is one group of lot, creation date and movement. Company 1's twelve odd
    // debits make ten: in lot 7, the two of 2026-11-02 with movement 0 share a group, and so do
    // those with movements 1 and '1'.
    LotRegister lots(*m_context, LotRegisterMode::Consult);
    QVERIFY(lots.activate() >= 0);
    QStringList shown;
    for (int row = 0; row < lots.model().rowCount(); ++row)
        shown << QStringLiteral("%1|%2|%3|%4")
                     .arg(lots.model().value(row, LotRegister::Lote).toString(),
                          lots.model().value(row, LotRegister::Criacao).toString(),
                          lots.model().value(row, LotRegister::Movimento).toString(),
                          lots.model().value(row, LotRegister::Total).toString());
    QStringList grouped;
    // Each value is rounded to whole cents before the sum, so the sum is of integers and exact:
    // 1.005 counts as 100, because 1.005 * 100 falls just below 100.5 in floating point. The order
    // is compared too. SQLite sorts text above numbers, so descending lots run 'sete', 8, 7.5, 7;
    // within lot 8 the text 'A' comes before the blob X'41', although both print as A.
    QSqlQuery groups = Database::exec(
        m_context->database(),
        "SELECT RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento, SUM(CAST(ROUND(RM_Vlr_Debito * 100) AS INTEGER)) "
        "FROM ZEL_Remessas WHERE RM_Cod_Emp = 1 GROUP BY RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento "
        "ORDER BY RM_NSA_Rem DESC, RM_Dta_Criacao, RM_Cod_Movimento");
    while (groups.next())
        grouped << QStringLiteral("%1|%2|%3|%4")
                       .arg(groups.value(0).toString(), groups.value(1).toString(), groups.value(2).toString(),
                            groups.value(3).toString());
    QCOMPARE(shown.size(), 10);
    QCOMPARE(shown, grouped);
}

// Returns that answer every debit of the company, the odd ones included:
// first answers, a debit answered twice in one return and again in the
// next, answers to debits answered "1" or "" before, debits without a value
// and occurrences. The totals stay in step and the triggers are the
// program's again after each return; a return the database refuses half
// way leaves the totals and the triggers as they were.
void DebitTotalsTest::returnsKeepTheTotalsInStep()
{
    const QSqlDatabase db = m_context->database();
    m_folder->sql("UPDATE ZEL_Empresa SET EM_Cod_Convenio = '123456' WHERE EM_Codigo = 1");
    m_context->useCompany({.code = 1, .agreement = "123456"});
    // These rows add debits with no answer yet, with and without a value, and one whose lot is
    // NULL. They are inserted before the ids are read, so the returns answer them as well.
    m_folder->sql(
        kInsert
        + "(1, 9, '2.000.001', '2026-11-04', 0, NULL, NULL), (1, 9, '2.000.001', '2026-11-04', 0, NULL, '1'), "
          "(1, 7.5, X'42', X'323032', 0, 4, NULL), (1, NULL, NULL, NULL, NULL, 2, ''), "
          "(1, 'sete', '7', 20261104, 0.5, 'abc', NULL)");
    const QStringList ids = m_folder->rows("SELECT RM_Id FROM ZEL_Remessas WHERE RM_Cod_Emp = 1 ORDER BY RM_Id");
    QVERIFY(ids.size() > 10);
    const QList<QByteArray> codes{"00", "01", "  ", "30", "02"};
    // The code is chosen by debit, turn and repetition, so each return gives a debit a different
    // answer. The first debit gets 00 in the first return (0 + 0 + 0), then 01 and a blank code in
    // the second (0 + 1 + 0 and 0 + 1 + 1). Each return also has its own file name and number.
    const auto process = [&](const QString &name, const QByteArray &nsa, int turn, int answers) {
        QList<QByteArray> records{returnHeader("2", "1234", nsa), record('C', {{31, "0012345674"}})};
        for (qsizetype i = 0; i < ids.size(); ++i) {
            for (int answer = 0; answer < answers; ++answer)
                records << returnResult(ids[i].toLatin1(), codes[(i + turn + answer) % codes.size()]);
        }
        m_folder->write("EDI/" + name, lines(records));
        return ReturnFileAction(*m_context, ReturnFileAction::Mode::ProcessReturns)
            .run(m_folder->file("EDI"), name, {});
    };
    QCOMPARE(process("RET1.Dbt", "000009", 0, 1), ActionOutcome::Done);
    verifyInStep("a first return");
    QCOMPARE(DebitTotals::ensure(db), DebitTotals::State::Intact);
    QCOMPARE(process("RET2.Dbt", "000010", 1, 2), ActionOutcome::Done);
    verifyInStep("a return answering each debit twice");
    QCOMPARE(DebitTotals::ensure(db), DebitTotals::State::Intact);

    // Taken before the refusing trigger exists and compared after it is dropped, so that trigger
    // is in neither list. The SQL of the triggers is included, which would reveal one put back
    // with another text.
    const QStringList before = ordered(DebitTotals::keptLots()) + ordered(DebitTotals::keptAccounts())
        + m_folder->rows("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' ORDER BY name");
    // The debit with the highest id is answered last in the file, so the refusal comes after the
    // other answers were processed. RAISE(ABORT) undoes only the failing statement; the earlier
    // updates disappear only if the program rolls its transaction back.
    Database::exec(db,
                   QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON ZEL_Remessas WHEN NEW.RM_Id = %1 "
                                  "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END")
                       .arg(ids.last()));
    QCOMPARE(process("RET3.Dbt", "000011", 2, 1), ActionOutcome::Failed);
    m_folder->sql("DROP TRIGGER refuse");
    QCOMPARE(ordered(DebitTotals::keptLots()) + ordered(DebitTotals::keptAccounts())
                 + m_folder->rows("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' ORDER BY name"),
             before);
    verifyInStep("a return rolled back");
    m_messages.clear();
}

// Every debit answered again, codes that stop counting ("1") or answering
// ("") among them, its sums written two accounts at a time: the totals are
// those the debits give, emptied accounts gone.
void DebitTotalsTest::answersSummedInPartsKeepTheTotalsInStep()
{
    const QSqlDatabase db = m_context->database();
    // The debits of all companies are taken, also the one whose company is NULL, so the parts
    // cross companies as well as accounts.
    const QStringList ids = m_folder->rows("SELECT RM_Id FROM ZEL_Remessas ORDER BY RM_Id");
    const QList<QByteArray> codes{"1", "00", "", "30", "01"};
    {
        Transaction transaction(db);
        AnswerTotals totals(db, 2);
        SqliteStatement debit(db, "SELECT " + AnswerTotals::kColumns + " FROM ZEL_Remessas WHERE RM_Id = ?");
        SqliteStatement answer(db, "UPDATE ZEL_Remessas SET RM_Cod_Retorno = ? WHERE RM_Id = ?");
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const QByteArray &code = codes[i % codes.size()];
            // The debit is read before its update because answered() needs the row as it was: the
            // old answer decides what the new one adds or takes away. The select is reset before
            // the update so that no read stays open on the table being written.
            QVERIFY(debit.bind(ids[i].toLongLong()).step());
            totals.answered(debit, 0, code);
            debit.reset();
            answer.bind(QByteArrayView(code), ids[i].toLongLong()).execute();
        }
        // Sums still held in memory are written here, inside the same transaction as the answers;
        // committing without it would store answers whose totals lag behind.
        totals.write();
        transaction.commit();
    }
    verifyInStep("answers summed in parts");
    QCOMPARE(DebitTotals::ensure(db), DebitTotals::State::Intact);
}

void DebitTotalsTest::summedAgainWhenATriggerWasMissing()
{
    // Returns false because the open session's database needs nothing. The same call returns true
    // below, once triggers are missing.
    QVERIFY(!Atualiza_Banco(m_folder->database(), m_folder->path()));
    // With two triggers gone, a changed value and deleted debits no longer reach all the kept
    // totals, and inStep must notice it.
    runElsewhere(m_folder->database(),
                 "DROP TRIGGER TR_Lotes_Alteracao; DROP TRIGGER TR_Totais_Conta_Exclusao;"
                 "UPDATE ZEL_Remessas SET RM_Vlr_Debito = 99 WHERE RM_NSA_Rem = 8;"
                 "DELETE FROM ZEL_Remessas WHERE RM_Cod_Emp = 2");
    QVERIFY(!DebitTotals::inStep(m_context->database()));
    QVERIFY(Atualiza_Banco(m_folder->database(), m_folder->path()));
    verifyInStep("the upgrade");
    // Seven in all means that both dropped triggers are back and none was added twice.
    QCOMPARE(m_folder->value("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'"), QVariant(7));

    // Totals changed by hand are set right by a rebuild.
    m_folder->sql("UPDATE ZEL_Lotes SET LT_Total = LT_Total + 1");
    // All the triggers are in place at this point, so only a comparison of the sums themselves can
    // show the change.
    QVERIFY(!DebitTotals::inStep(m_context->database()));
    DebitTotals::rebuild(m_context->database());
    verifyInStep("the rebuild");
}

QTEST_MAIN(DebitTotalsTest)
#include "debit_totals_test.moc"
