/*
 * Drives the client list and edit screens through key presses and checks what the user would see:
 * field text, focus, colours, messages and the screens requested. Keys go to real widgets, while
 * questions and prompts are answered by m_messages and requests to open a screen are only recorded
 * in m_screens. Answers must be queued before the key that triggers the question. Rows a test
 * needs are inserted before its screen is opened, and stored() reads the table to confirm what a
 * save did.
 */
#include "app/AppContext.h"
#include "database/Database.h"
#include "frame/RegisterKey.h"
#include "registers/screens/ClientEditScreen.h"
#include "registers/screens/ClientListScreen.h"
#include "support/ActiveWindow.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace zel;
using test::RecordingScreenOpener;
using test::ScriptedMessages;
using test::TestProgramFolder;

// QObject has to be the first base for moc to work. The fixture behind it supplies the context,
// folder, messages and screen opener that the tests use directly.
class ClientScreensTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyListMessages();
    void searchTypedWithoutDotsFindsTheRow();
    void accountIsFormattedOnLeavingTheField_data();
    void accountIsFormattedOnLeavingTheField();
    void f10InTheAccountFieldSavesItFormatted();
    void optInFrameIsReadOnlyAndFocusIsColoured();
    void duplicateAccountKeepsTheTyping();
    void consultShowsTheRowWithNothingSelected();

private:
    std::unique_ptr<ClientListScreen> openList();
    std::unique_ptr<ClientEditScreen> openEditor(const QVariant &key = {});
    QString stored(const QString &account) const;
};

void ClientScreensTest::init()
{
    // Runs before each test function and each data row, so the tables start without clients from
    // an earlier one.
    newFolder();
    openSession();
}

void ClientScreensTest::cleanup()
{
    // The screens are held by unique_ptr locals in the tests, so they are gone before the session
    // closes beneath them.
    closeSession();
}

std::unique_ptr<ClientListScreen> ClientScreensTest::openList()
{
    auto screen = std::make_unique<ClientListScreen>(*m_context, ScreenRequest{"Lista_Clientes"});
    screen->show();
    // Lets the events queued by show() be handled before a test reads the grid or sends it keys.
    QApplication::processEvents();
    return screen;
}

std::unique_ptr<ClientEditScreen> ClientScreensTest::openEditor(const QVariant &key)
{
    // The key travels inside the request, the same way the list hands it over. The default empty
    // QVariant opens a blank form for a new client.
    auto screen =
        std::make_unique<ClientEditScreen>(*m_context, ScreenRequest::carrying("Cadastra_Clientes", RegisterKey{key}));
    // The window must be active, or the hasFocus() checks and the focus colour would fail.
    test::showActive(screen.get());
    return screen;
}

QString ClientScreensTest::stored(const QString &account) const
{
    return Database::scalar(m_context->database(),
                            QStringLiteral("SELECT CL_Nome FROM ZEL_Clientes WHERE CL_Cta_Corrente = ?"), {account})
        .toString();
}

void ClientScreensTest::emptyListMessages()
{
    auto list = openList();
    QCOMPARE(list->windowTitle(), QStringLiteral("CLIENTES"));
    QCOMPARE(list->findChild<QPushButton *>("Consultar")->text(), QStringLiteral("&Consultar\r\n< F12 >"));
    QCOMPARE(list->grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("C. Corrente"));
    QCOMPARE(list->findChild<QLineEdit *>("Total")->text(), QStringLiteral("0 "));
    // With no row to act on, consulting and deleting each end in a message, and the check on
    // m_screens confirms that no editor was requested.
    QTest::keyClick(list->grid(), Qt::Key_F12);
    QTest::keyClick(list->grid(), Qt::Key_Delete);
    QCOMPARE(m_messages.texts(),
             QStringList({"Não há registro a ser consultado...", "Não há registro a ser excluído..."}));
    QVERIFY(m_screens.requests().isEmpty());
    // Emits the header's signal directly, standing in for a click on the second column. The list
    // stays ordered by account.
    list->grid()->horizontalHeader()->sectionClicked(1);
    QCOMPARE(list->list().order(), QStringLiteral("CL_Cta_Corrente"));
}

void ClientScreensTest::searchTypedWithoutDotsFindsTheRow()
{
    // Inserted before the list opens so that its total reads 2. In account order 1.000.009 comes
    // first, because a dot sorts before the digit 2, which puts 12.345.674 at row index 1.
    m_folder->sql(QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.000.009', 'ANA');"
                                 "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('12.345.674', 'BIA')"));
    auto list = openList();
    QCOMPARE(list->findChild<QLineEdit *>("Total")->text(), QStringLiteral("2 "));
    // F4 prompts for the account, so the reply has to be waiting. It is typed without dots and
    // must still match the dotted key.
    m_messages.setNextInput(QStringLiteral("12345674"));
    QTest::keyClick(list->grid(), Qt::Key_F4);
    QCOMPARE(list->grid()->currentIndex().row(), 1);
    QVERIFY(m_messages.shown().isEmpty());
    QTest::keyClick(list->grid(), Qt::Key_F12);
    // The request carries the stored, dotted account and not the text typed in the search.
    QCOMPARE(m_screens.requests().last().argumentAs<RegisterKey>().value.toString(), QStringLiteral("12.345.674"));
}

void ClientScreensTest::accountIsFormattedOnLeavingTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("seven") << "1234567"
                           << "1.234.567";
    // Formatting does not judge the number: 1.234.567 fails the validity check on saving, yet it
    // is dotted here like any other seven digits.
    QTest::newRow("eight") << "12345678"
                           << "12.345.678";
    QTest::newRow("nine") << "123456789"
                          << "123456789";
    QTest::newRow("valid, typed with commas") << "1,234,566"
                                              << "1.234.566";
    // Only the digits of 12a'34"567 survive, leaving 1234567 to be dotted.
    QTest::newRow("letters and quotes dropped") << "12a'34\"567"
                                                << "1.234.567";
}

void ClientScreensTest::accountIsFormattedOnLeavingTheField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto editor = openEditor();
    QLineEdit *account = editor->field("CL_Cta_Corrente");
    // Return moves from the name to the account, so the account is entered and left the way a user
    // would do it.
    QTest::keyClick(editor->field("CL_Nome"), Qt::Key_Return);
    QVERIFY(account->hasFocus());
    QTest::keyClicks(account, typed);
    QTest::keyClick(account, Qt::Key_Return);
    QCOMPARE(account->text(), shown);
    // Focus moves on even for accounts that would be refused; the question about them comes with
    // the save.
    QVERIFY(editor->field("CL_Id_Emp")->hasFocus());
}

void ClientScreensTest::f10InTheAccountFieldSavesItFormatted()
{
    auto editor = openEditor();
    QTest::keyClicks(editor->field("CL_Nome"), "jose");
    QTest::keyClick(editor->field("CL_Nome"), Qt::Key_Return);
    QTest::keyClicks(editor->field("CL_Cta_Corrente"), "1234566");
    // F10 arrives while the cursor is still in the account, so the formatting done on leaving the
    // field has not run yet. The save has to dot 1234566 itself, otherwise it would be refused as
    // invalid.
    QTest::keyClick(editor->field("CL_Cta_Corrente"), Qt::Key_F10);
    QVERIFY(m_messages.shown().isEmpty());
    // The name was typed in lower case and is stored in capitals.
    QCOMPARE(stored(QStringLiteral("1.234.566")), QStringLiteral("JOSE"));
    // After a new client is saved the form is blank and back on its first field, ready for the
    // next entry.
    QCOMPARE(editor->field("CL_Cta_Corrente")->text(), QString());
    QVERIFY(editor->field("CL_Nome")->hasFocus());

    QTest::keyClicks(editor->field("CL_Nome"), "x");
    QTest::keyClick(editor->field("CL_Nome"), Qt::Key_Return);
    QTest::keyClicks(editor->field("CL_Cta_Corrente"), "1234567");
    // Yes means the user wants to correct the account, so focus must return to it with the typing
    // kept, now in dotted form.
    m_messages.setNextAnswer(Answer::Yes);
    QTest::keyClick(editor->field("CL_Cta_Corrente"), Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{"Conta corrente inválida...\r\nDeseja Corrigir ? "});
    QVERIFY(editor->field("CL_Cta_Corrente")->hasFocus());
    QCOMPARE(editor->field("CL_Cta_Corrente")->text(), QStringLiteral("1.234.567"));
}

void ClientScreensTest::optInFrameIsReadOnlyAndFocusIsColoured()
{
    auto editor = openEditor();
    // findChild() gives null when no group box has this name, which fails the check.
    QVERIFY(editor->findChild<QGroupBox *>("Opcao"));
    for (const char *column : {"CL_Tp_Opcao", "CL_Dta_Opcao"}) {
        QLineEdit *field = editor->field(QLatin1String(column));
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->text(), QString());
        // Read-only fields have a fixed colour of their own, apart from the focus colouring
        // checked below.
        QCOMPARE(field->palette().color(QPalette::Base), QColor(255, 255, 192));
    }
    QVERIFY(editor->field("CL_Tp_Opcao")->alignment() & Qt::AlignHCenter);
    QVERIFY(editor->field("CL_Dta_Opcao")->alignment() & Qt::AlignLeft);
    QLineEdit *name = editor->field("CL_Nome");
    const QColor tooltip = QApplication::palette().color(QPalette::ToolTipBase);
    // The name has focus on opening and takes the tooltip colour. Return hands that colour to the
    // account, and the name goes back to the normal base.
    QCOMPARE(name->palette().color(QPalette::Base), tooltip);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(name->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QCOMPARE(editor->field("CL_Cta_Corrente")->palette().color(QPalette::Base), tooltip);
}

void ClientScreensTest::duplicateAccountKeepsTheTyping()
{
    m_folder->sql(QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.234.566', 'ANA')"));
    auto editor = openEditor();
    QTest::keyClicks(editor->field("CL_Nome"), "bia");
    // setText() places the account without entering or leaving the field, and F10 then goes to the
    // screen itself. The undotted text must still be recognised as the stored 1.234.566.
    editor->field("CL_Cta_Corrente")->setText(QStringLiteral("1234566"));
    QTest::keyClick(editor.get(), Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{"Conta corrente já cadastrada..."});
    QVERIFY(editor->isVisible());
    // A refused save keeps the form open with its contents, and the first client's row is
    // untouched.
    QCOMPARE(editor->field("CL_Nome")->text(), QStringLiteral("BIA"));
    QCOMPARE(stored(QStringLiteral("1.234.566")), QStringLiteral("ANA"));
}

// Typing on a screen just opened on a row adds to its first field instead of replacing it.
void ClientScreensTest::consultShowsTheRowWithNothingSelected()
{
    m_folder->sql(QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.234.566', 'ANA')"));
    auto editor = openEditor(QStringLiteral("1.234.566"));
    QLineEdit *name = editor->field("CL_Nome");
    QVERIFY(name->hasFocus());
    QVERIFY(!name->hasSelectedText());
    QTest::keyClicks(name, "x");
    // The cursor starts before the text, so x lands in front as a capital. Had the name been
    // selected, the result would be just X.
    QCOMPARE(name->text(), QStringLiteral("XANA"));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(ClientScreensTest)
#include "client_screens_test.moc"
