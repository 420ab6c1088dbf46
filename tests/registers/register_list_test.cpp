/*
 * Puts the client and company lists through filling, sorting, paging, searching, deleting and
 * asking for the edit screen. init gives each test a fresh folder and session; the test adds the
 * rows it needs by SQL and activates the list before acting on it. Answers to prompts are queued
 * in m_messages before the call that asks for them, and what was shown is read back afterwards.
 * Row numbers count from 0 in the order then in force, so the same client has another row after a
 * sort. The last test drops a table between activation and call to see how the entries fail.
 */
#include "app/AppContext.h"
#include "database/Database.h"
#include "frame/RegisterKey.h"
#include "registers/ClientList.h"
#include "registers/CompanyList.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QtTest>
#include <memory>

using namespace zel;
using test::RecordingScreenOpener;
using test::ScriptedMessages;
using test::TestProgramFolder;

namespace {

// One entry of a list's rules, run once its table is gone; what it returns
// (a row, or 1 for true and 0 for false).
using ListEntry = std::function<int(ClientList &, CompanyList &, ScriptedMessages &)>;

} // namespace

// Lets the std::function travel through addColumn and QFETCH, which carry their values as Qt
// metatypes. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ListEntry)

// The list rules shared by every register, through the two registers that use them.
class RegisterListTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsFollowTheOrderWithTheKeyBreakingTies();
    void positionOfAKeyMatchesTheGrid_data();
    void positionOfAKeyMatchesTheGrid();
    void pagesReadAroundASearchMatchTheOrder_data();
    void pagesReadAroundASearchMatchTheOrder();
    void activationReturnsToTheEditedRowAndConsumesIt();
    void emptyListIsNotSorted();
    void closeForgetsTheRowAndTheOrder();
    void search_data();
    void search();
    void deletePattern_data();
    void deletePattern();
    void consultAndIncludeAskForTheEditScreen();
    void databaseErrorIsShownWithTheEngineText();
    void everyEntryTellsADatabaseFailure_data();
    void everyEntryTellsADatabaseFailure();

private:
    QStringList column(PagedQueryModel &model, int column) const;
    void addClients();
};

void RegisterListTest::init()
{
    // The folder comes first because the session opens on its database.
    newFolder();
    openSession();
}

void RegisterListTest::cleanup()
{
    closeSession();
}

QStringList RegisterListTest::column(PagedQueryModel &model, int column) const
{
    // Reads the text shown in each row, so a null name comes out as an empty string.
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row, column)).toString();
    return values;
}

// Names repeat and one is missing, so ties and nulls both matter.
void RegisterListTest::addClients()
{
    // Rows go in as accounts 3, 1, 2, 4, 5, so insertion order matches none of the sorts: by
    // account 1, 2, 3, 4, 5, by name 2, 4, 1, 3, 5 and by id 5, 4, 3, 1, 2. A test that forgot to
    // sort would show it.
    m_folder->sql(QStringLiteral(
        "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) VALUES ('3.000.007', 'BIA', 'X');"
        "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) VALUES ('1.000.009', 'BIA', 'Y');"
        "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) VALUES ('2.000.008', NULL, 'Z');"
        "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) VALUES ('4.000.006', 'ANA', 'W');"
        "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) VALUES ('5.000.005', 'BIA', 'V')"));
}

void RegisterListTest::rowsFollowTheOrderWithTheKeyBreakingTies()
{
    addClients();
    ClientList list(*m_context);
    QCOMPARE(list.activate(), 0);
    QCOMPARE(column(list.model(), 0), QStringList({"1.000.009", "2.000.008", "3.000.007", "4.000.006", "5.000.005"}));
    QVERIFY(list.sortBy(1));
    QCOMPARE(list.order(), QStringLiteral("CL_Nome"));
    // SQLite puts nulls before any text, so the nameless 2.000.008 leads; ANA follows, and the
    // three BIAs stand by account.
    QCOMPARE(column(list.model(), 0), QStringList({"2.000.008", "4.000.006", "1.000.009", "3.000.007", "5.000.005"}));
    QCOMPARE(list.model().headerData(2, Qt::Horizontal).toString(), QStringLiteral("Id. Na Empresa"));
}

void RegisterListTest::positionOfAKeyMatchesTheGrid_data()
{
    QTest::addColumn<QString>("order");
    QTest::newRow("by key") << "CL_Cta_Corrente";
    QTest::newRow("by name, nulls and ties") << "CL_Nome";
    QTest::newRow("by id") << "CL_Id_Emp";
}

void RegisterListTest::positionOfAKeyMatchesTheGrid()
{
    QFETCH(QString, order);
    addClients();
    ClientList list(*m_context);
    list.activate();
    QVERIFY(list.sortBy(list.model().definition().columnOf(order)));
    const QStringList shown = column(list.model(), 0);
    // Each key must lead back to the row it was read from. With three BIAs and a null name, a
    // position counted by name alone, without the key, would be wrong.
    for (int row = 0; row < shown.size(); ++row)
        QCOMPARE(list.model().rowOfKey(shown[row]), row);
    QCOMPARE(list.model().rowOfKey(QStringLiteral("9.999.999")), -1);
}

void RegisterListTest::pagesReadAroundASearchMatchTheOrder_data()
{
    positionOfAKeyMatchesTheGrid_data();
}

// Enough rows for several pages, with repeated and missing names: the pages
// read next to a found row must continue the order exactly.
void RegisterListTest::pagesReadAroundASearchMatchTheOrder()
{
    QFETCH(QString, order);
    // The counter runs from 0 to 1499. As 7919 shares no factor with 1500, the remainder takes
    // each value once, so accounts are distinct but out of order: 0, 419, 838. Every eleventh name
    // is null, and the others repeat 13 names, so ties run across long stretches.
    m_folder->sql(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1499) "
        "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) "
        "SELECT printf('%07d', (i * 7919) % 1500), CASE WHEN i % 11 = 0 THEN NULL ELSE 'N' || (i % 13) END, "
        "'I' || (i % 97) FROM n"));
    QStringList expected;
    // The expected order comes from one plain query that does no paging, with the account as the
    // last term just as in the list. The names are plain ASCII, so sorting them directly agrees
    // with the list's name order.
    QSqlQuery query = Database::exec(m_context->database(),
                                     QStringLiteral("SELECT CL_Cta_Corrente FROM ZEL_Clientes "
                                                    "ORDER BY %1, CL_Cta_Corrente")
                                         .arg(order));
    while (query.next())
        expected << query.value(0).toString();
    QCOMPARE(expected.size(), 1500);

    // A new list for each target starts without the pages read for the one before, which could
    // hide a wrong page.
    const auto sortedList = [&] {
        auto list = std::make_unique<ClientList>(*m_context);
        list->activate();
        list->sortBy(list->model().definition().columnOf(order));
        return list;
    };
    for (int target : {1300, 700, 5}) {
        const auto sorted = sortedList();
        const ClientList &list = *sorted;
        QCOMPARE(list.model().rowOfKey(expected[target]), target);
        // Walks up to 600 rows back and then forward, cut at the ends: from 1300 down to 700 and
        // up to 1499, from 5 down to 0 and up to 604.
        for (int row = target; row >= qMax(0, target - 600); --row)
            QCOMPARE(list.model().key(row).toString(), expected[row]);
        for (int row = target; row < qMin(1500, target + 600); ++row)
            QCOMPARE(list.model().key(row).toString(), expected[row]);
    }
    // Pages far from any page read, each read from the nearer end.
    const auto list = sortedList();
    for (int row : {1499, 1100, 800, 300, 1279, 1280})
        QCOMPARE(list->model().key(row).toString(), expected[row]);
}

// The edit screen hands back the key it saved; the next activation returns to it once.
void RegisterListTest::activationReturnsToTheEditedRowAndConsumesIt()
{
    // No codes are given, so the database numbers them as inserted: ZETA 1, ALFA 2, BETA 3. By
    // name ZETA moves to row 2.
    m_folder->sql(
        QStringLiteral("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('9', 'ZETA', 'ZZ');"
                       "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('1', 'ALFA', 'AA');"
                       "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('5', 'BETA', 'BB')"));
    CompanyList list(*m_context);
    QCOMPARE(list.activate(), 0);
    QVERIFY(list.sortBy(list.model().definition().columnOf(QStringLiteral("EM_Nome"))));
    list.include();
    // The 1 is ZETA's code, not the agreement 1 that ALFA has. Hence activation answers row 2 and
    // not row 0, and only once: with the key used up, the next one answers 0.
    list.returned(ScreenResult::choice(QStringLiteral("1")));
    QCOMPARE(list.returnKey(), QStringLiteral("1"));
    QCOMPARE(list.activate(), 2);
    QCOMPARE(list.model().key(2).toInt(), 1);
    QVERIFY(list.returnKey().isEmpty());
    QCOMPARE(list.activate(), 0);
}

void RegisterListTest::emptyListIsNotSorted()
{
    ClientList list(*m_context);
    QCOMPARE(list.activate(), -1);
    // With no rows sortBy refuses and the order stays by account; the total keeps its blank after
    // the number.
    QVERIFY(!list.sortBy(1));
    QCOMPARE(list.order(), QStringLiteral("CL_Cta_Corrente"));
    QCOMPARE(list.total(), QStringLiteral("0 "));
}

void RegisterListTest::closeForgetsTheRowAndTheOrder()
{
    addClients();
    ClientList list(*m_context);
    list.activate();
    list.sortBy(2);
    list.consult(0);
    QVERIFY(!list.returnKey().isEmpty());
    list.close();
    QVERIFY(list.returnKey().isEmpty());
    QCOMPARE(list.order(), QString());
    // A second list on the same context starts by account again, so the order is not carried over
    // through the session.
    ClientList again(*m_context);
    again.activate();
    QCOMPARE(again.model().order(), QStringLiteral("CL_Cta_Corrente"));
}

void RegisterListTest::search_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("without dots") << "4000006" << 3 << QStringList();
    QTest::newRow("with dots") << "3.000.007" << 2 << QStringList();
    QTest::newRow("with commas") << "4,000,006" << 3 << QStringList();
    QTest::newRow("zero in front") << "04.000.006" << 3 << QStringList();
    // This account has a right check digit but no client, so the search says so and answers row 0.
    // With a wrong digit there is no row at all, which the data writes as -1.
    QTest::newRow("not stored") << "1234566" << 0 << QStringList{"Cliente não cadastrado..."};
    QTest::newRow("bad check digit") << "1234567" << -1 << QStringList{"A conta informada é inválida..."};
    QTest::newRow("apostrophes") << "1'000'009" << 0 << QStringList();
    QTest::newRow("empty") << "" << -1 << QStringList();
}

void RegisterListTest::search()
{
    QFETCH(QString, answer);
    QFETCH(int, row);
    QFETCH(QStringList, messages);
    addClients();
    ClientList list(*m_context);
    list.activate();
    m_messages.setNextInput(answer);
    const std::optional<int> found = list.search();
    // -1 stands for no row, since a real row starts at 0.
    QCOMPARE(found.value_or(-1), row);
    QCOMPARE(m_messages.prompts(), QStringList{"Informe o número da Conta Corrente"});
    QCOMPARE(m_messages.texts(), messages);
}

void RegisterListTest::deletePattern_data()
{
    QTest::addColumn<QString>("debitAccount");
    QTest::addColumn<Answer>("answer"); // to the confirmation; Ok: none is asked
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("left");
    const QString confirm = QStringLiteral("Confirma a exclusão do registro marcado?");
    QTest::newRow("yes") << "" << Answer::Yes << QStringList{confirm} << 4;
    QTest::newRow("no") << "" << Answer::No << QStringList{confirm} << 5;
    // The debit belongs to 1.000.009, the client in row 0 that the test removes. The refusal comes
    // before any question, so the confirmation text must not appear.
    QTest::newRow("in a lot")
        << "1.000.009" << Answer::Ok
        << QStringList{"Não é possivel a exclusão do cliente.\r\nHá registro de movimentação para esta Conta Corrente."}
        << 5;
}

void RegisterListTest::deletePattern()
{
    QFETCH(QString, debitAccount);
    QFETCH(Answer, answer);
    QFETCH(QStringList, messages);
    QFETCH(int, left);
    addClients();
    if (!debitAccount.isEmpty())
        m_folder->sql(QStringLiteral("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                                     "VALUES (7, 3, '%1')")
                          .arg(debitAccount));
    ClientList list(*m_context);
    list.activate();
    if (answer != Answer::Ok)
        m_messages.setNextAnswer(answer);
    // remove answers true only when the record went, which leaves 4 of the 5 clients.
    QCOMPARE(list.remove(0), left == 4);
    QCOMPARE(m_messages.texts(), messages);
    // The question must offer No as its default, so that a hasty Enter deletes nothing.
    if (!m_messages.shown().isEmpty() && m_messages.shown().first().buttons == MessageButtons::YesNo)
        QCOMPARE(m_messages.shown().first().defaultAnswer, Answer::No);
    QCOMPARE(list.total(), QString::number(left) + u' ');
    QCOMPARE(list.model().rowCount(), left);
}

void RegisterListTest::consultAndIncludeAskForTheEditScreen()
{
    addClients();
    ClientList list(*m_context);
    list.activate();
    const std::optional<ScreenRequest> consult = list.consult(1);
    QVERIFY(consult);
    QCOMPARE(list.returnKey(), QStringLiteral("2.000.008"));
    QCOMPARE(consult->screen, QStringLiteral("Cadastra_Clientes"));
    QCOMPARE(consult->argumentAs<RegisterKey>().value.toString(), QStringLiteral("2.000.008"));
    // A plain true keeps the key that consult set, whereas a choice result, as in the activation
    // test, brings a key of its own.
    list.returned(true);
    QCOMPARE(list.returnKey(), QStringLiteral("2.000.008"));
    const ScreenRequest include = list.include();
    QCOMPARE(include.screen, QStringLiteral("Cadastra_Clientes"));
    // An include request carries a key without a value, which tells it from a consult.
    QVERIFY(!include.argumentAs<RegisterKey>().value.isValid());
    // The list only returns its requests; opening the screen is left to the caller.
    QVERIFY(m_screens.requests().isEmpty());
}

void RegisterListTest::databaseErrorIsShownWithTheEngineText()
{
    addClients();
    ClientList list(*m_context);
    list.activate();
    // remove looks for the client's debits in this table before it asks or deletes. With the table
    // gone it stops there: one box with the error, no question, and the 5 clients still in place.
    m_folder->sql(QStringLiteral("DROP TABLE ZEL_Remessas"));
    QVERIFY(!list.remove(0));
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown()[0].title, QStringLiteral("ZEL"));
    QCOMPARE(m_messages.shown()[0].icon, MessageIcon::None);
    QVERIFY(m_messages.shown()[0].text.contains(QStringLiteral("no such table: ZEL_Remessas")));
    QCOMPARE(list.model().rowCount(), 5);
}

void RegisterListTest::everyEntryTellsADatabaseFailure_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<ListEntry>("entry");
    QTest::addColumn<int>("outcome");
    QTest::newRow("activate: no row") << "ZEL_Clientes"
                                      << ListEntry([](ClientList &clients, CompanyList &, ScriptedMessages &) {
                                             return clients.activate();
                                         })
                                      << -1;
    // sortBy answers true though the rows can no longer be read, because the order itself did
    // change.
    QTest::newRow("sort: the order changed")
        << "ZEL_Clientes"
        << ListEntry([](ClientList &clients, CompanyList &, ScriptedMessages &) { return int(clients.sortBy(1)); })
        << 1;
    // BIA is searched as a name, and a failed search answers row 0, like one that finds nothing.
    QTest::newRow("search: the first row")
        << "ZEL_Clientes" << ListEntry([](ClientList &clients, CompanyList &, ScriptedMessages &messages) {
               messages.setNextInput(QStringLiteral("BIA"));
               return clients.search().value_or(-1);
           })
        << 0;
    // A failed count answers false, so an unreadable table is not taken for an empty register.
    QTest::newRow("no companies: not said")
        << "ZEL_Empresa" << ListEntry([](ClientList &, CompanyList &companies, ScriptedMessages &) {
               return int(companies.noCompanies());
           })
        << 0;
    QTest::newRow("choose a company: none in use")
        << "ZEL_Empresa"
        << ListEntry([](ClientList &, CompanyList &companies, ScriptedMessages &) { return int(companies.choose(0)); })
        << 0;
}

// The engine's text in one plain box, and the entry's own outcome of a failure.
void RegisterListTest::everyEntryTellsADatabaseFailure()
{
    QFETCH(QString, dropped);
    QFETCH(ListEntry, entry);
    QFETCH(int, outcome);
    addClients();
    // Both lists need a row before the table goes: sortBy refuses an empty list, and choose(0)
    // needs a company in row 0. Activating them before the drop leaves the entry to meet the
    // failure itself.
    m_folder->sql(QStringLiteral("INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                                 "VALUES (1, '123', 'EMPRESA', 'AB')"));
    ClientList clients(*m_context);
    CompanyList companies(*m_context);
    clients.activate();
    companies.activate();
    m_folder->sql(QStringLiteral("DROP TABLE ") + dropped);
    QCOMPARE(entry(clients, companies, m_messages), outcome);
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown()[0].title, QStringLiteral("ZEL"));
    QCOMPARE(m_messages.shown()[0].icon, MessageIcon::None);
    QVERIFY2(m_messages.shown()[0].text.contains(QStringLiteral("no such table: ") + dropped),
             qPrintable(m_messages.shown()[0].text));
    // Holds for every row of the data, and matters most for choose, which must not put a company
    // in use when its read fails.
    QVERIFY(!m_context->company().chosen());
}

QTEST_GUILESS_MAIN(RegisterListTest)
#include "register_list_test.moc"
