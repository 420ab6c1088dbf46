/*
 * Exercises ClientEditor without any window, on a database session that is set up and torn down
 * around each test. The save tests hand save() a map of typed values, then compare the returned
 * SaveResult, the messages shown and the rows left in ZEL_Clientes. An account goes from the typed
 * text through the validity check to one dotted stored form, and that form is what a later save
 * collides with. Reading goes the other way, through open() and values().
 */
#include "app/AppContext.h"
#include "database/Database.h"
#include "registers/ClientEditor.h"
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

// Lets the enum pass through QTest::addColumn and QFETCH, which need a declared metatype. The
// macro must stand outside any namespace.
Q_DECLARE_METATYPE(SaveResult::Next)

class ClientRulesTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void accountIsCheckedBeforeTheWrite_data();
    void accountIsCheckedBeforeTheWrite();
    void newAndConsultSaves();
    void duplicateAccountLeavesTheFirstClient();
    void anAccountIsStoredInOneFormHoweverTyped_data();
    void anAccountIsStoredInOneFormHoweverTyped();
    void failedWriteLeavesTheRowAsItWas();
    void optInIsShownAsStored();

private:
    QVariantMap typed(const QString &name, const QString &account) const;
    QStringList rows() const;
};

void ClientRulesTest::init()
{
    // Qt Test calls init() before each test function and again for each data row, so clients
    // stored by one row never reach the next.
    newFolder();
    openSession();
}

void ClientRulesTest::cleanup()
{
    // Editors are locals of the test functions, so they are destroyed before the session closes,
    // even when a failed QCOMPARE returns early.
    closeSession();
}

QVariantMap ClientRulesTest::typed(const QString &name, const QString &account) const
{
    // Keys are column names. Only name and account vary; the saves that succeed show that a
    // CL_CNPJ_CPF of "1/2-3" does not block a write.
    return {{"CL_Nome", name}, {"CL_Cta_Corrente", account}, {"CL_Id_Emp", "ID"}, {"CL_CNPJ_CPF", "1/2-3"}};
}

QStringList ClientRulesTest::rows() const
{
    QStringList result;
    // Sorting by the account text gives a fixed order, so the whole table compares as one list
    // with entries such as "1.234.566|ANA".
    QSqlQuery query = Database::exec(m_context->database(),
                                     QStringLiteral("SELECT CL_Cta_Corrente, CL_Nome FROM ZEL_Clientes ORDER BY 1"));
    while (query.next())
        result << query.value(0).toString() + u'|' + query.value(1).toString();
    return result;
}

void ClientRulesTest::accountIsCheckedBeforeTheWrite_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<SaveResult::Next>("next");
    QTest::newRow("empty, correct it") << "" << Answer::Yes << SaveResult::Next::Focus;
    QTest::newRow("bad check digit, close") << "1.234.567" << Answer::No << SaveResult::Next::Close;
    // The same digits save when dotted, as 12.345.674 in newAndConsultSaves. Undotted they are
    // refused here, so a caller has to run them through formatAccount() first.
    QTest::newRow("eight characters") << "12345674" << Answer::Yes << SaveResult::Next::Focus;
}

void ClientRulesTest::accountIsCheckedBeforeTheWrite()
{
    QFETCH(QString, account);
    QFETCH(Answer, answer);
    QFETCH(SaveResult::Next, next);
    ClientEditor editor(*m_context);
    editor.open({});
    // Queued beforehand because save() asks its question while it runs. Yes leads to Focus on the
    // account field, No to Close.
    m_messages.setNextAnswer(answer);
    const SaveResult result = editor.save(typed("ANA", account));
    QCOMPARE(result.next, next);
    if (next == SaveResult::Next::Focus)
        QCOMPARE(result.field, QStringLiteral("CL_Cta_Corrente"));
    QCOMPARE(m_messages.texts(), QStringList{"Conta corrente inválida...\r\nDeseja Corrigir ? "});
    QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
    QCOMPARE(m_messages.shown().first().defaultAnswer, Answer::No);
    // Neither answer lets the row through.
    QVERIFY(rows().isEmpty());
}

void ClientRulesTest::newAndConsultSaves()
{
    QCOMPARE(ClientEditor::formatAccount("1234566"), QStringLiteral("1.234.566"));
    QCOMPARE(ClientEditor::formatAccount("12345674"), QStringLiteral("12.345.674"));
    // Seven and eight digits are grouped in threes from the right; nine fit neither pattern and
    // come back unchanged.
    QCOMPARE(ClientEditor::formatAccount("123456789"), QStringLiteral("123456789"));
    QCOMPARE(ClientEditor::formatAccount(""), QString());
    ClientEditor editor(*m_context);
    editor.open({});
    // An empty name is accepted. Saving a new client leaves the editor ready for another one,
    // hence isNew() afterwards.
    QCOMPARE(editor.save(typed("", "12.345.674")).next, SaveResult::Next::NextBlank);
    QVERIFY(editor.isNew());
    ClientEditor consult(*m_context);
    consult.open(QStringLiteral("12.345.674"));
    // Changing the account of an opened client moves its row instead of adding one: 12.345.674
    // becomes 1.234.566, and savedKey() follows.
    QCOMPARE(consult.save(typed("BIA", "1.234.566")).next, SaveResult::Next::Close);
    QCOMPARE(consult.savedKey(), QStringLiteral("1.234.566"));
    QCOMPARE(rows(), QStringList{"1.234.566|BIA"});
    QVERIFY(m_messages.shown().isEmpty());
}

void ClientRulesTest::duplicateAccountLeavesTheFirstClient()
{
    ClientEditor editor(*m_context);
    editor.open({});
    editor.save(typed("PRIMEIRO", "1.234.566"));
    // The editor is blank again after the first save, so this is a second new client, not an
    // update of the first.
    QCOMPARE(editor.save(typed("SEGUNDO", "1.234.566")).next, SaveResult::Next::KeepTyped);
    QCOMPARE(m_messages.texts(), QStringList{"Conta corrente já cadastrada..."});
    QCOMPARE(rows(), QStringList{"1.234.566|PRIMEIRO"});
}

void ClientRulesTest::anAccountIsStoredInOneFormHoweverTyped_data()
{
    QTest::addColumn<QString>("account");
    QTest::newRow("commas") << "1,234,566";
    QTest::newRow("dashes") << "1-234-566";
    // The extra leading zero is dropped, not counted as an eighth digit.
    QTest::newRow("zero in front") << "01.234.566";
}

// Returns and lots reach a client by its stored account, so a second spelling
// of a registered account is the same client.
void ClientRulesTest::anAccountIsStoredInOneFormHoweverTyped()
{
    QFETCH(QString, account);
    ClientEditor editor(*m_context);
    editor.open({});
    QCOMPARE(editor.save(typed("PRIMEIRO", account)).next, SaveResult::Next::NextBlank);
    QCOMPARE(rows(), QStringList{"1.234.566|PRIMEIRO"});
    // The dotted spelling now collides with the row that was typed differently, which proves both
    // reach the same key.
    QCOMPARE(editor.save(typed("SEGUNDO", "1.234.566")).next, SaveResult::Next::KeepTyped);
    QCOMPARE(m_messages.texts(), QStringList{"Conta corrente já cadastrada..."});
    QCOMPARE(rows(), QStringList{"1.234.566|PRIMEIRO"});
}

void ClientRulesTest::failedWriteLeavesTheRowAsItWas()
{
    m_folder->sql(QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.234.566', 'ANA')"));
    // The trigger fires once the row has changed and aborts, so SQLite undoes the statement. The
    // new account 12.345.674 is valid and not taken, which leaves the trigger as the only cause of
    // the refusal.
    Database::exec(m_context->database(),
                   QStringLiteral("CREATE TRIGGER fails AFTER UPDATE ON ZEL_Clientes "
                                  "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    ClientEditor editor(*m_context);
    editor.open(QStringLiteral("1.234.566"));
    QCOMPARE(editor.save(typed("OUTRA", "12.345.674")).next, SaveResult::Next::KeepTyped);
    QCOMPARE(m_messages.texts(), QStringList{"Conta corrente já cadastrada..."});
    QCOMPARE(rows(), QStringList{"1.234.566|ANA"});
}

void ClientRulesTest::optInIsShownAsStored()
{
    m_folder->sql(QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Tp_Opcao, CL_Dta_Opcao) "
                                 "VALUES ('1.234.566', 2, '2026-03-09')"));
    ClientEditor editor(*m_context);
    editor.open(QStringLiteral("1.234.566"));
    QCOMPARE(editor.values().value("CL_Tp_Opcao").toString(), QStringLiteral("2"));
    // The stored 2026-03-09 is shown day first.
    QCOMPARE(editor.values().value("CL_Dta_Opcao").toString(), QStringLiteral("09/03/2026"));
    editor.open({});
    // Reopening with an empty key must not carry over the date of the row opened before.
    QCOMPARE(editor.values().value("CL_Dta_Opcao").toString(), QString());
}

// No widget is created, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(ClientRulesTest)
#include "client_rules_test.moc"
