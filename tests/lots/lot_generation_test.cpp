/*
 * Drives the rules behind the lot screens without opening any screen, then compares the rows left
 * in the database. A test adds its own rows to the fixture, opens the session, queues the answer
 * to a coming question and calls the rule. What should open next comes back as a value, a screen
 * name with a LotTarget, and the list of requested screens must stay empty. Each test opens the
 * session itself, because rows the rules should find are inserted first. Shown messages are
 * recorded and compared by text, icon and default answer.
 */
#include "database/Database.h"
#include "lots/ClientPicker.h"
#include "lots/ClientSelection.h"
#include "lots/LotGeneration.h"
#include "lots/LotRegister.h"
#include "lots/LotTarget.h"
#include "lots/NewLot.h"
#include "support/Fixtures.h"
#include "support/SessionFixture.h"

#include <QtTest>

using namespace zel;

// Qt Test stores the columns of a data table as meta types; without these declarations the two
// enums could not be used in addColumn and QFETCH.
Q_DECLARE_METATYPE(NewLot::Outcome)
Q_DECLARE_METATYPE(LotGeneration::Source)

namespace {

// The company is not a condition but the first column, so rows of another company under the same
// number would show up in a comparison. Ordering by RM_Id gives the order of insertion. The
// expected texts keep NULL, written <null>, apart from an empty string.
const QString kLotRows = QStringLiteral(
    "SELECT RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_CNPJ_CPF, RM_Id_Emp, RM_Cod_Movimento, RM_Vlr_Debito, "
    "RM_Dta_Vencimento, RM_Dta_Criacao, RM_Hra_Criacao FROM ZEL_Remessas WHERE RM_NSA_Rem = %1 ORDER BY RM_Id");
// Ordered by account as text, where the dot sorts before digits: 1.234.566, 12.345.674, 2.000.001.
const QString kMarks = QStringLiteral("SELECT CL_Cta_Corrente, CL_Selecionado FROM ZEL_Clientes ORDER BY 1");

} // namespace

// Creating a lot: its number, the three sources and their columns, the
// marks of the client selection, and a generation that fails half-way.
// Company 1 (AB) is in use; the clock stands at 31/12/2026 10:00.
class LotGenerationTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    // Leaves the session closed: tests that need lots or marks in place write them first and then
    // call openSession.
    void init();
    void cleanup();
    void proposal_data();
    void proposal();
    void confirmChecksTheNumber_data();
    void confirmChecksTheNumber();
    void allClientsMarksAndCopiesEveryClient();
    void selectionTogglesAndMarksAll();
    void selectionGeneratesFromTheMarks();
    void selectionWithNoMarksStaysOpen();
    void previousLot_data();
    void previousLot();
    void pickerListsTheClientsMissingFromTheLot_data();
    void pickerListsTheClientsMissingFromTheLot();
    void failingRowLeavesNothing_data();
    void failingRowLeavesNothing();

private:
    QStringList lot(int number) const { return m_folder->rows(kLotRows.arg(number)); }
    QStringList marks() const { return m_folder->rows(kMarks); }
};

void LotGenerationTest::init()
{
    newFolder();
    m_folder->sql(test::fixture(QStringLiteral("lots.sql")));
}

void LotGenerationTest::cleanup()
{
    closeSession();
}

// The proposal is the highest number in use by any company plus one: with 7 and 12 it is 13. The
// number after 99999 does not exist, so the proposal is then empty, without a message.
void LotGenerationTest::proposal_data()
{
    QTest::addColumn<QString>("lots");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("no lots") << ""
                             << "1";
    QTest::newRow("highest of any company") << "(1, 7), (2, 12)"
                                            << "13";
    QTest::newRow("none left") << "(2, 99999)"
                               << "";
}

void LotGenerationTest::proposal()
{
    QFETCH(QString, lots);
    QFETCH(QString, proposed);
    if (!lots.isEmpty())
        m_folder->sql(QStringLiteral("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem) VALUES ") + lots);
    openSession();
    QCOMPARE(NewLot(*m_context).proposal(), proposed);
    QVERIFY(m_messages.shown().isEmpty());
}

// The shown column is the text left in the number field after confirm, and created is the lot that
// must exist then, with 0 for none. A blank becomes lot 1 here although 12 is the highest number
// in use, so it does not follow the proposal. Number 12 is free for company 1 because only company
// 2 has it.
void LotGenerationTest::confirmChecksTheNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<NewLot::Outcome>("outcome");
    QTest::addColumn<int>("created");
    QTest::newRow("blank is lot 1") << "  "
                                    << "1"
                                    << "" << NewLot::Outcome::Close << 1;
    QTest::newRow("not a number") << "1,5"
                                  << "1,5"
                                  << "Próximo Nº Lote não é valido." << NewLot::Outcome::FocusNumber << 0;
    QTest::newRow("company's own lot") << "7"
                                       << "7"
                                       << "Lote Solicitado já existe. Processo cancelado." << NewLot::Outcome::Refused
                                       << 0;
    QTest::newRow("another company's number") << "12"
                                              << "12"
                                              << "" << NewLot::Outcome::Close << 12;
    QTest::newRow("blank with no number left") << ""
                                               << ""
                                               << "Não há mais número de lote disponível: o lote 99999, o maior "
                                                  "possível, já existe."
                                               << NewLot::Outcome::FocusNumber << 0;
    // Having 99999 in use blocks only the blank field; a lower number that is still free can be
    // typed.
    QTest::newRow("a free number typed with none left") << "8"
                                                        << "8"
                                                        << "" << NewLot::Outcome::Close << 8;
}

void LotGenerationTest::confirmChecksTheNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(NewLot::Outcome, outcome);
    QFETCH(int, created);
    m_folder->sql(QStringLiteral("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem) VALUES (1, 7), (2, 12)"));
    // The name of the row selects this setup: names ending in "left" also get lot 1 of company 1
    // and lot 99999. Renaming such a row, or ending another name that way, changes what it tests.
    if (QByteArray(QTest::currentDataTag()).endsWith("left"))
        m_folder->sql(QStringLiteral("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem) VALUES (1, 1), (2, 99999)"));
    openSession();
    m_context->useCompany({.code = 1});
    QString number = typed;
    NewLot newLot(*m_context);
    // confirm may rewrite the number it is given, as when a blank becomes "1", so the variable is
    // compared afterwards.
    QCOMPARE(newLot.confirm(number, NewLot::Selection::AllClients, 0, {}), outcome);
    QCOMPARE(number, shown);
    QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::None);
        QCOMPARE(m_messages.shown().first().title, QStringLiteral("ZEL"));
    }
    // The rules open nothing: the screen opens the lot they name.
    QVERIFY(m_screens.requests().isEmpty());
    if (created) {
        QCOMPARE(newLot.next().screen, QStringLiteral("Lista_Lote"));
        QCOMPARE(newLot.next().argumentAs<LotTarget>().lot, created);
        // Three rows are one for each client of the fixture. The company condition matters for lot
        // 12, where company 2 has a row of its own.
        QCOMPARE(m_folder->rows(QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Emp = 1 AND "
                                               "RM_NSA_Rem = %1")
                                    .arg(created)),
                 QStringList{"3"});
    }
}

// Generating for all clients also sets every mark to SIM, whatever it was before. A missing
// CPF/CNPJ stays NULL and an empty one stays empty. The movement is the 1 passed to confirm, the
// creation date and time come from the fixed clock, and value and due date are left NULL.
void LotGenerationTest::allClientsMarksAndCopiesEveryClient()
{
    openSession();
    m_context->useCompany({.code = 1});
    QList<std::pair<qint64, qint64>> reported;
    QString number = QStringLiteral("5");
    QCOMPARE(NewLot(*m_context)
                 .confirm(number, NewLot::Selection::AllClients, 1,
                          [&](qint64 done, qint64 total) {
                              reported.append({done, total});
                          }),
             NewLot::Outcome::Close);
    QCOMPARE(marks(), (QStringList{"1.234.566|SIM", "12.345.674|SIM", "2.000.001|SIM"}));
    QCOMPARE(lot(5),
             (QStringList{
                 "1|5|1.234.566|11111111111|ID-A|1|<null>|<null>|2026-12-31|10:00:00",
                 "1|5|12.345.674|<null>||1|<null>|<null>|2026-12-31|10:00:00",
                 "1|5|2.000.001||ID-C|1|<null>|<null>|2026-12-31|10:00:00",
             }));
    // Progress starts with a report of zero and ends with done equal to total. The reports in
    // between are not checked, so how often they come may change.
    QCOMPARE(reported.first(), (std::pair<qint64, qint64>(0, 3)));
    QCOMPARE(reported.last(), (std::pair<qint64, qint64>(3, 3)));
    QCOMPARE(LotGeneration::progressText(2, 3), QStringLiteral("Gerando... Reg: 2 de 3"));
    QVERIFY(m_messages.shown().isEmpty());
}

// Any mark other than SIM turns into SIM, also a missing one, and SIM turns into NAO. Each change
// must be in the table at once, since the marks are read from the database after every step.
void LotGenerationTest::selectionTogglesAndMarksAll()
{
    openSession();
    ClientSelection selection(*m_context, {5, 1, 0});
    QCOMPARE(selection.activate(), 0);
    // The total counts the clients listed, not those marked: it is still 3 after all the marks are
    // removed.
    QCOMPARE(selection.total(), QStringLiteral("3 "));
    // Ordered by account: 1.234.566 (NAO), 12.345.674 (SIM), 2.000.001 (no mark).
    QVERIFY(selection.toggle(2));
    QVERIFY(selection.toggle(1));
    QCOMPARE(marks(), (QStringList{"1.234.566|NAO", "12.345.674|NAO", "2.000.001|SIM"}));
    QVERIFY(selection.toggle(2));
    QCOMPARE(marks(), (QStringList{"1.234.566|NAO", "12.345.674|NAO", "2.000.001|NAO"}));
    QVERIFY(selection.markAll(true));
    // The model is checked as well as the table, so that the list on screen shows the new mark
    // after markAll.
    QCOMPARE(selection.model().value(0, 3).toString(), QStringLiteral("SIM"));
    QCOMPARE(marks(), (QStringList{"1.234.566|SIM", "12.345.674|SIM", "2.000.001|SIM"}));
    QVERIFY(selection.markAll(false));
    QCOMPARE(marks(), (QStringList{"1.234.566|NAO", "12.345.674|NAO", "2.000.001|NAO"}));
    QCOMPARE(selection.total(), QStringLiteral("3 "));
    // Leaving without a lot keeps the marks.
    m_messages.setNextAnswer(Answer::No);
    const ScreenStep left = selection.leave({});
    QVERIFY(left.closes);
    QVERIFY(!left.open);
    QCOMPARE(m_messages.texts(), QStringList{"Deseja criar um novo lote agora?\r\nUsando os clientes selecionados."});
    QCOMPARE(m_messages.shown().first().icon, MessageIcon::Question);
    QCOMPARE(m_messages.shown().first().defaultAnswer, Answer::No);
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas")), QStringList{"0"});
    QCOMPARE(marks(), (QStringList{"1.234.566|NAO", "12.345.674|NAO", "2.000.001|NAO"}));
}

// Two of the three clients are marked, so the lot gets two rows, in account order. The third has
// no mark and stays out. The movement 0 is the last number of the target given to the selection.
void LotGenerationTest::selectionGeneratesFromTheMarks()
{
    openSession();
    ClientSelection selection(*m_context, {5, 1, 0});
    selection.activate();
    QVERIFY(selection.toggle(0)); // 1.234.566 becomes SIM; 12.345.674 already is
    m_messages.setNextAnswer(Answer::Yes);
    const ScreenStep left = selection.leave({});
    QVERIFY(left.closes);
    // The chosen clients' CPF/CNPJ is not written.
    QCOMPARE(lot(5),
             (QStringList{
                 "1|5|1.234.566|<null>|ID-A|0|<null>|<null>|2026-12-31|10:00:00",
                 "1|5|12.345.674|<null>||0|<null>|<null>|2026-12-31|10:00:00",
             }));
    // The next screen is only named in the returned step; opening it is left to the caller, as the
    // empty list of requests confirms.
    QVERIFY(left.open);
    QCOMPARE(left.open->screen, QStringLiteral("Lista_Lote"));
    QCOMPARE(left.open->argumentAs<LotTarget>().lot, 5);
    QVERIFY(m_screens.requests().isEmpty());
}

// Answering yes with nothing marked shows an error after the question, writes no row and keeps the
// selection open, so clients can still be marked. Compare the answer no, which closes it without a
// lot.
void LotGenerationTest::selectionWithNoMarksStaysOpen()
{
    openSession();
    ClientSelection selection(*m_context, {5, 1, 0});
    selection.activate();
    QVERIFY(selection.markAll(false));
    m_messages.setNextAnswer(Answer::Yes);
    const ScreenStep left = selection.leave({});
    QVERIFY(!left.closes);
    QVERIFY(!left.open);
    QCOMPARE(m_messages.texts(),
             (QStringList{"Deseja criar um novo lote agora?\r\nUsando os clientes selecionados.",
                          "Não há clientes selecionados parageração de lote..."}));
    QCOMPARE(m_messages.shown().last().icon, MessageIcon::Error);
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas")), QStringList{"0"});
    QVERIFY(m_screens.requests().isEmpty());
}

// The answer decides only whether the values are copied; a NULL value stays NULL even then. The
// other columns are the same in both rows: NULL, empty and blank CPF/CNPJ become 0, a NULL id
// becomes empty, and the due date is not taken over.
void LotGenerationTest::previousLot_data()
{
    QTest::addColumn<Answer>("repeatValues");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("accounts only") << Answer::No
                                   << QStringList{"1|20|1.234.566|0|ID-A|1|<null>|<null>|2026-12-31|10:00:00",
                                                  "1|20|9.999.999|0||1|<null>|<null>|2026-12-31|10:00:00",
                                                  "1|20|1.234.566|0||1|<null>|<null>|2026-12-31|10:00:00",
                                                  "1|20|2.000.001|777|X|1|<null>|<null>|2026-12-31|10:00:00"};
    QTest::newRow("with the values") << Answer::Yes
                                     << QStringList{"1|20|1.234.566|0|ID-A|1|10.5|<null>|2026-12-31|10:00:00",
                                                    "1|20|9.999.999|0||1|<null>|<null>|2026-12-31|10:00:00",
                                                    "1|20|1.234.566|0||1|3|<null>|2026-12-31|10:00:00",
                                                    "1|20|2.000.001|777|X|1|4.25|<null>|2026-12-31|10:00:00"};
}

// Repeating a lot copies its debits and not the current clients: an account that no client has is
// kept, and an account that appears twice gives two rows, in the order of the old lot.
void LotGenerationTest::previousLot()
{
    QFETCH(Answer, repeatValues);
    QFETCH(QStringList, rows);
    // Lot 8 of company 1: empty, null and blank CPF/CNPJ, a null id, a duplicate
    // account, an account no client has; company 2's lot 8 is not repeated.
    m_folder->sql(
        QStringLiteral("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_CNPJ_CPF, RM_Id_Emp, "
                       "RM_Cod_Movimento, RM_Vlr_Debito, RM_Dta_Vencimento, RM_Dta_Criacao) VALUES "
                       "(1, 8, '1.234.566', '', 'ID-A', 0, 10.5, '10/01/2027', '2026-11-30'),"
                       "(1, 8, '9.999.999', NULL, NULL, 0, NULL, NULL, '2026-11-30'),"
                       "(1, 8, '1.234.566', '  ', NULL, 0, 3, '10/01/2027', '2026-12-01'),"
                       "(1, 8, '2.000.001', '777', 'X', 0, 4.25, '10/01/2027', '2026-12-01'),"
                       "(2, 8, '1.234.566', '1', 'OUTRA', 0, 99, '10/01/2027', '2026-11-30')"));
    openSession();
    m_context->useCompany({.code = 1});
    // The target is lot 20 with movement 1. The new rows carry this movement although those of lot
    // 8 have 0, and their creation date is the clock's.
    LotRegister lots(*m_context, LotRegisterMode::Repeat, {20, 1, 1});
    QCOMPARE(lots.activate(), 0);
    QCOMPARE(lots.lotOf(0), 8);
    m_messages.setNextAnswer(repeatValues);
    // Lot 8 was created on two dates, yet acting on one row of the register repeats all four of
    // its debits.
    const ScreenStep acted = lots.act(0, {});
    QVERIFY(acted.closes);
    QCOMPARE(m_messages.texts(), QStringList{"Deseja repetir no novo lote,\ros mesmos valores do lote anterior?"});
    QCOMPARE(m_messages.shown().first().defaultAnswer, Answer::No);
    QCOMPARE(m_messages.shown().first().icon, MessageIcon::Information);
    QCOMPARE(lot(20), rows);
    QVERIFY(acted.open);
    QCOMPARE(acted.open->screen, QStringLiteral("Lista_Lote"));
    QCOMPARE(acted.open->argumentAs<LotTarget>().lot, 20);
}

void LotGenerationTest::pickerListsTheClientsMissingFromTheLot_data()
{
    // Two sizes are used because the number of missing clients decides how the list is filled: the
    // large row has 65537, the 65536 added and the one missing from the fixture.
    QTest::addColumn<int>("added"); // clients added to the three of the fixture
    QTest::newRow("few missing, gathered") << 0;
    QTest::newRow("more missing than are gathered") << 65536;
}

// Lot 4 of company 1 holds two of the clients; company 2's lot 4 another one.
void LotGenerationTest::pickerListsTheClientsMissingFromTheLot()
{
    QFETCH(int, added);
    // The recursive query yields 1 even when nothing is to be added, so the condition %1 > 0 has
    // to keep that row out. The accounts run from 90000001 and sort after those of the fixture.
    m_folder->sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) "
                                 "SELECT printf('9%07d', i), 'NOVO' FROM n WHERE %1 > 0;"
                                 "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) VALUES "
                                 "(1, 4, '1.234.566'), (1, 4, '1.234.566'), (1, 4, '2.000.001'), (2, 4, '12.345.674')")
                      .arg(added));
    openSession();
    m_context->useCompany({.code = 1});
    ClientPicker picker(*m_context, 4);
    QCOMPARE(picker.activate(), 0);
    // The one besides the added clients is 12.345.674: two of the three are in the lot, and the
    // account entered twice is still one client. Company 2's lot 4 holds 12.345.674, which must
    // not hide it from company 1.
    QCOMPARE(picker.model().rowCount(), 1 + added);
    QCOMPARE(picker.model().key(0).toString(), QStringLiteral("12.345.674"));
    if (added > 0) {
        // Row 0 is the client of the fixture, so added client i stands at row i: 90065536 at row
        // 65536 and 90040000 at row 40000. rowOfKey must find a row this far down without the list
        // having been scrolled there.
        QCOMPARE(picker.model().key(added).toString(), QStringLiteral("90065536"));
        QCOMPARE(picker.model().rowOfKey(QStringLiteral("90040000")), 40000);
    }
    QVERIFY(picker.choose(0));
    QCOMPARE(picker.chosen(), QStringLiteral("12.345.674"));
}

void LotGenerationTest::failingRowLeavesNothing_data()
{
    QTest::addColumn<LotGeneration::Source>("source");
    QTest::newRow("all clients") << LotGeneration::Source::AllClients;
    QTest::newRow("chosen clients") << LotGeneration::Source::ChosenClients;
    QTest::newRow("a previous lot") << LotGeneration::Source::PreviousLot;
}

// Whatever the source, a row refused by the database must leave debits and marks as they were and
// give no screen to open.
void LotGenerationTest::failingRowLeavesNothing()
{
    QFETCH(LotGeneration::Source, source);
    // The second row cannot be written.
    m_folder->sql(
        QStringLiteral("UPDATE ZEL_Clientes SET CL_Selecionado = 'SIM' WHERE CL_Cta_Corrente <> '1.234.566';"
                       "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento) VALUES "
                       "(1, 4, '1.234.566', 0), (1, 4, '12.345.674', 0), (1, 4, '2.000.001', 0)"));
    openSession();
    // The trigger is created after lot 4 has been inserted, since it would refuse that lot's own
    // row for 12.345.674.
    Database::exec(m_context->database(),
                   QStringLiteral("CREATE TRIGGER Falha BEFORE INSERT ON ZEL_Remessas WHEN NEW.RM_Cta_Corrente = "
                                  "'12.345.674' BEGIN SELECT RAISE(ABORT, 'linha recusada'); END"));
    const QStringList before = marks();
    const QStringList rows = m_folder->rows(QStringLiteral("SELECT * FROM ZEL_Remessas ORDER BY RM_Id"));
    // Only the previous lot asks a question, whether to repeat the values, so only then is an
    // answer queued. The same question explains the two messages expected below, against one for
    // the other sources.
    if (source == LotGeneration::Source::PreviousLot)
        m_messages.setNextAnswer(Answer::No);
    // The last argument is the lot to repeat. It is passed for all three sources, though only the
    // previous lot has a use for it.
    const LotGeneration::Result generated = LotGeneration(*m_context, {5, 1, 0}).run(source, {}, 4);
    QCOMPARE(generated.outcome, LotGeneration::Outcome::Failed);
    QVERIFY(!generated.next);
    QCOMPARE(m_folder->rows(QStringLiteral("SELECT * FROM ZEL_Remessas ORDER BY RM_Id")), rows);
    QCOMPARE(marks(), before);
    QCOMPARE(m_messages.shown().size(), source == LotGeneration::Source::PreviousLot ? 2 : 1);
    // The text raised by the trigger must reach the user in the last message, so the reason given
    // by the database is not replaced by a general one.
    QVERIFY2(m_messages.texts().last().contains(QStringLiteral("linha recusada")),
             qPrintable(m_messages.texts().last()));
    QVERIFY(m_screens.requests().isEmpty());
}

// No test here creates a widget, so an application object without a graphical interface is enough.
QTEST_GUILESS_MAIN(LotGenerationTest)
#include "lot_generation_test.moc"
