/*
 * Drives the company list and edit screens with simulated keys and clicks, then checks the
 * widgets, the recorded messages, the company in use and the stored rows. The list asks for the
 * edit screen through a recording opener, so in the list tests no real edit screen appears; a test
 * that needs an effect from it scripts one. The edit screen is tested by itself, opened with the
 * same kind of request the list sends. Some effects of opening or returning to a screen arrive
 * through the event loop, so events are processed before such results are read.
 */
#include "app/AppContext.h"
#include "app/CompanyListMode.h"
#include "database/Database.h"
#include "frame/RegisterKey.h"
#include "registers/screens/CompanyEditScreen.h"
#include "registers/screens/CompanyListScreen.h"
#include "support/ActiveWindow.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace zel;
using test::RecordingScreenOpener;
using test::ScriptedMessages;
using test::TestProgramFolder;

class CompanyScreensTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mandatoryModeOnAnEmptyTable();
    void emptyTableClosesWhenNothingWasSaved();
    void captionsTitlesAndTotal();
    void onlyTheScreenKeysWork();
    void chooseSetsTheCompanyAndCloses_data();
    void chooseSetsTheCompanyAndCloses();
    void searchAndDeleteMessages();
    void consultReturnsToTheEditedRowInAnotherOrder();
    void typingGoesThroughTheKeyFilters();
    void saveStartsABlankRowAndMakesTheFolder();
    void emptyAgreementAsksToCorrect();
    void escAfterTypingLeavesTheRow();
    void folderTakenByAFileIsReported();
    void trailingLabelStandsBesideItsField();

private:
    void addCompanies();
    std::unique_ptr<CompanyListScreen> openList(CompanyListMode mode = CompanyListMode::Browse);
    std::unique_ptr<CompanyEditScreen> openEditor(const QVariant &key = {});
    // Finds a button by object name, because captions carry mnemonics and line breaks.
    QPushButton *button(QWidget *screen, const char *name) const;
    QString storedNames() const;
};

void CompanyScreensTest::init()
{
    newFolder();
    // Saving on the edit screen makes the agreement's folder inside Remessas, so that has to exist
    // first.
    QDir().mkpath(m_folder->file(QStringLiteral("Remessas")));
    openSession();
}

void CompanyScreensTest::cleanup()
{
    closeSession();
}

void CompanyScreensTest::addCompanies()
{
    // Codes 1, 2 and 3 get agreements 300, 100 and 200 and names that sort differently too. By
    // code the rows are ZETA, ALFA, BETA; by name ALFA, BETA, ZETA. A test can thus tell a row's
    // position from its code and see which order is in force.
    m_folder->sql(
        QStringLiteral("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('300', 'ZETA', 'ZE');"
                       "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('100', 'ALFA', 'AL');"
                       "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('200', 'BETA', 'BE')"));
}

std::unique_ptr<CompanyListScreen> CompanyScreensTest::openList(CompanyListMode mode)
{
    // The test owns the screen, so it can still ask isVisible() and list() after the screen has
    // closed.
    auto screen = std::make_unique<CompanyListScreen>(*m_context, mode);
    screen->show();
    // show() leaves events in the queue, and the callers look at the grid and the requests at
    // once.
    QApplication::processEvents();
    return screen;
}

std::unique_ptr<CompanyEditScreen> CompanyScreensTest::openEditor(const QVariant &key)
{
    // The key travels in a RegisterKey under the screen name the list also uses. An empty key
    // means a new company, a code a stored one.
    auto screen =
        std::make_unique<CompanyEditScreen>(*m_context, ScreenRequest::carrying("Cadastrar_Empresa", RegisterKey{key}));
    // The focus checks need an active window; a screen that is only shown might not have the focus
    // yet.
    test::showActive(screen.get());
    return screen;
}

QPushButton *CompanyScreensTest::button(QWidget *screen, const char *name) const
{
    auto *found = screen->findChild<QPushButton *>(QLatin1String(name));
    // QVERIFY returns without a value and so cannot stand in a function that returns one. qFatal()
    // ends the whole run and names the missing button.
    if (!found)
        qFatal("no button %s", name);
    return found;
}

QString CompanyScreensTest::storedNames() const
{
    QStringList names;
    // Reads the table, not the grid, and by code, so the result does not depend on the order the
    // list shows.
    QSqlQuery query =
        Database::exec(m_context->database(), QStringLiteral("SELECT EM_Nome FROM ZEL_Empresa ORDER BY EM_Codigo"));
    while (query.next())
        names << query.value(0).toString();
    return names.join(u',');
}

void CompanyScreensTest::mandatoryModeOnAnEmptyTable()
{
    // The edit screen's part: one company is saved.
    m_screens.setAction([this](const ScreenRequest &) {
        m_folder->sql(
            QStringLiteral("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('1', 'ACME', 'AC')"));
        return true;
    });
    // The action had to be set before this line: an empty table makes the list ask for the edit
    // screen while it is still opening.
    auto list = openList(CompanyListMode::MandatoryChoice);
    QCOMPARE(m_screens.requests().size(), 1);
    QCOMPARE(m_screens.requests()[0].screen, QStringLiteral("Cadastrar_Empresa"));
    // The request carries an empty key, which asks for a new company.
    QVERIFY(!m_screens.requests()[0].argumentAs<RegisterKey>().value.isValid());
    // Lets the list take up its rows again after the edit screen's return; only then does the
    // saved company appear.
    QApplication::processEvents();
    QCOMPARE(list->grid()->model()->rowCount(), 1);
    QVERIFY(button(list.get(), "Sair")->isEnabled());
    QTest::keyClick(list->grid(), Qt::Key_Escape);
    QVERIFY(!list->isVisible());

    // With a company stored, the mandatory mode only disables the exit until the next activation.
    m_screens.setAction({});
    // Assigning the new screen destroys the first one. The action was removed, so from here on a
    // request saves nothing.
    list = openList(CompanyListMode::MandatoryChoice);
    QVERIFY(!button(list.get(), "Sair")->isEnabled());
    // Esc and a direct reject() must both be held back, so disabling the button alone is not
    // enough.
    QTest::keyClick(list->grid(), Qt::Key_Escape);
    list->reject();
    QVERIFY(list->isVisible());
    // The trip to the edit screen and back counts as the next activation, although nothing is
    // saved, and it frees the exit.
    QTest::keyClick(list->grid(), Qt::Key_Insert);
    QApplication::processEvents();
    QVERIFY(button(list.get(), "Sair")->isEnabled());
    QTest::keyClick(list->grid(), Qt::Key_Escape);
    QVERIFY(!list->isVisible());
}

void CompanyScreensTest::emptyTableClosesWhenNothingWasSaved()
{
    auto list = openList();
    QApplication::processEvents();
    // Exactly one request: when the edit screen returns with nothing saved, the list closes and
    // does not ask again.
    QCOMPARE(m_screens.requests().size(), 1);
    QVERIFY(!list->isVisible());
    QCOMPARE(list->list().order(), QString());
}

void CompanyScreensTest::captionsTitlesAndTotal()
{
    addCompanies();
    auto list = openList();
    QCOMPARE(list->windowTitle(), QStringLiteral("EMPRESAS"));
    // Captions and object names are paired by position, so the two arrays must stay in the same
    // order.
    const QStringList captions{"&Seleciona(F2)",        "&Pesquisa(F4)",       "&Excluir\r\n< Del >",
                               "&Consultar\r\n< F12 >", "&Incluir\r\n< Ins >", "Sai&r\r\n< Esc >"};
    const char *names[] = {"Seleciona", "Pesquisa", "Excluir", "Consultar", "Incluir", "Sair"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(button(list.get(), names[i])->text(), captions[i]);
    QStringList titles;
    for (int column = 0; column < 4; ++column)
        titles << list->grid()->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(titles, QStringList({"Código", "Convênio", "Nome", "Sigla"}));
    QCOMPARE(list->grid()->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    auto *total = list->findChild<QLineEdit *>("Total");
    // The total has a space after the number, which keeps it off the right edge it is aligned to.
    QCOMPARE(total->text(), QStringLiteral("3 "));
    QVERIFY(total->alignment() & Qt::AlignRight);
    QCOMPARE(list->grid()->currentIndex().row(), 0);
}

void CompanyScreensTest::onlyTheScreenKeysWork()
{
    addCompanies();
    auto list = openList();
    // F10 belongs to the edit screen, and a letter or Return must not choose a row either; code 0
    // below means that no company was set.
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_A, Qt::Key_Return})
        QTest::keyClick(list->grid(), key);
    QCOMPARE(m_context->company().code, int16_t(0));
    QVERIFY(m_screens.requests().isEmpty());
    QVERIFY(m_messages.shown().isEmpty());
    // A key must follow the state of its button: with Incluir disabled, Insert sends no request.
    button(list.get(), "Incluir")->setEnabled(false);
    QTest::keyClick(list->grid(), Qt::Key_Insert);
    QVERIFY(m_screens.requests().isEmpty());
    QVERIFY(list->isVisible());
}

void CompanyScreensTest::chooseSetsTheCompanyAndCloses_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("F2, as its caption says") << true;
}

void CompanyScreensTest::chooseSetsTheCompanyAndCloses()
{
    QFETCH(bool, byKey);
    addCompanies();
    auto list = openList();
    // In the opening order, by code, row 2 is company 3. The current row is neither the first nor
    // equal to its code, so a mix-up of the two would show.
    list->grid()->setCurrentIndex(list->grid()->model()->index(2, 0));
    if (byKey)
        QTest::keyClick(list->grid(), Qt::Key_F2);
    else
        QTest::mouseClick(button(list.get(), "Seleciona"), Qt::LeftButton);
    QCOMPARE(m_context->company().code, int16_t(3));
    QCOMPARE(m_context->company().abbreviation, QStringLiteral("BE"));
    QCOMPARE(m_context->company().agreement, QStringLiteral("200"));
    QCOMPARE(m_context->company().status(), QStringLiteral("3 - BETA"));
    QVERIFY(!list->isVisible());
}

void CompanyScreensTest::searchAndDeleteMessages()
{
    addCompanies();
    // The debit blocks the delete of company 2 later in this test.
    m_folder->sql(QStringLiteral("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem) VALUES (2, 1)"));
    auto list = openList();
    // The search text must be set before F4, because the key press opens the prompt and takes the
    // input at once.
    m_messages.setNextInput(QStringLiteral("200"));
    QTest::keyClick(list->grid(), Qt::Key_F4);
    QCOMPARE(list->grid()->currentIndex().row(), 2);
    m_messages.setNextInput(QStringLiteral("999"));
    QTest::keyClick(list->grid(), Qt::Key_F4);
    // Agreement 999 does not exist, so the list goes back from row 2 to the first row and gives a
    // message.
    QCOMPARE(list->grid()->currentIndex().row(), 0);
    QCOMPARE(m_messages.prompts(), QStringList({"Informe o Convênio da Empresa", "Informe o Convênio da Empresa"}));

    // Row 1 is company 2, which has the debit. It is refused without a question, so the answer is
    // scripted only for the delete after it.
    list->grid()->setCurrentIndex(list->grid()->model()->index(1, 0));
    QTest::keyClick(list->grid(), Qt::Key_Delete);
    list->grid()->setCurrentIndex(list->grid()->model()->index(2, 0));
    m_messages.setNextAnswer(Answer::Yes);
    QTest::keyClick(list->grid(), Qt::Key_Delete);
    // The texts stand in the order of the steps: the failed search, the refused delete, the
    // confirmed one. Search prompts are recorded apart from them.
    QCOMPARE(m_messages.texts(),
             QStringList({"Empresa não cadastrado...",
                          "Não é possivel a exclusão de Empresa.\r\nHá registro de movimentação para esta Empresa.",
                          "Confirma a exclusão do registro marcado?"}));
    QCOMPARE(storedNames(), QStringLiteral("ZETA,ALFA"));
    // The total follows the delete without reopening the screen.
    QCOMPARE(list->findChild<QLineEdit *>("Total")->text(), QStringLiteral("2 "));
}

void CompanyScreensTest::consultReturnsToTheEditedRowInAnotherOrder()
{
    addCompanies();
    auto list = openList();
    // Emits the header's signal directly, so no click position has to be worked out. Column 2 is
    // the name.
    list->grid()->horizontalHeader()->sectionClicked(2);
    QCOMPARE(list->list().order(), QStringLiteral("EM_Nome"));
    list->grid()->setCurrentIndex(list->grid()->model()->index(2, 0)); // ZETA, code 1
    QTest::keyClick(list->grid(), Qt::Key_F12);
    QCOMPARE(m_screens.requests().last().argumentAs<RegisterKey>().value.toInt(), 1);
    // The list remembers the consulted company by key and not by row, so that it can be found
    // again if the edit changed its place in the order.
    QCOMPARE(list->list().returnKey(), QStringLiteral("1"));
    QApplication::processEvents();
    QCOMPARE(list->grid()->currentIndex().row(), 2);
    // The key serves for one return only.
    QVERIFY(list->list().returnKey().isEmpty());
    QTest::keyClick(list->grid(), Qt::Key_Insert);
    QApplication::processEvents();
    // Insert leaves no key to return to, so the list starts again at the first row and not at row
    // 2.
    QCOMPARE(list->grid()->currentIndex().row(), 0);
    QTest::keyClick(list->grid(), Qt::Key_Escape);
    // Closing the list also drops the order chosen by the header.
    QCOMPARE(list->list().order(), QString());
}

void CompanyScreensTest::typingGoesThroughTheKeyFilters()
{
    auto editor = openEditor();
    QLineEdit *name = editor->field("EM_Nome");
    QVERIFY(name->hasFocus());
    // Both kinds of quote are dropped and letters become capitals while typing.
    QTest::keyClicks(name, "o'b\"rien");
    QCOMPARE(name->text(), QStringLiteral("OBRIEN"));
    // Return moves on to the next field instead of saving or closing.
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(editor->field("EM_Sigla")->hasFocus());
    QTest::keyClick(editor->field("EM_Sigla"), Qt::Key_Return);
    QLineEdit *agreement = editor->field("EM_Cod_Convenio");
    QVERIFY(agreement->hasFocus());
    // The agreement takes digits only: of "1a2'3 x" just 1, 2 and 3 remain.
    QTest::keyClicks(agreement, "1a2'3 x");
    QCOMPARE(agreement->text(), QStringLiteral("123"));
    agreement->selectAll();
    // Pasted text does not arrive as key presses, so it is checked separately: 4'5"6b must come
    // out as 456.
    QApplication::clipboard()->setText(QStringLiteral("4'5\"6b"));
    agreement->paste();
    QCOMPARE(agreement->text(), QStringLiteral("456"));

    QLineEdit *bank = editor->field("EM_Nme_Banco");
    // The bank can be seen but not typed over, and its own background colour marks it as such.
    QVERIFY(bank->isReadOnly());
    QCOMPARE(bank->text(), QStringLiteral("VELANTIS"));
    QCOMPARE(bank->palette().color(QPalette::Base), QColor(255, 255, 192));
    QCOMPARE(button(editor.get(), "Salvar")->text(), QStringLiteral("&Salvar\r\n< F10 >"));
    QCOMPARE(button(editor.get(), "Sair")->text(), QStringLiteral("Sai&r\r\n< Esc >"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("EMPRESA"));
}

void CompanyScreensTest::saveStartsABlankRowAndMakesTheFolder()
{
    auto editor = openEditor();
    QTest::keyClicks(editor->field("EM_Nome"), "acme");
    QTest::keyClicks(editor->field("EM_Sigla"), "ac");
    QTest::keyClicks(editor->field("EM_Cod_Convenio"), "123");
    // F10 is sent to a field here and to the screen itself further down; both ways must save.
    QTest::keyClick(editor->field("EM_Cod_Convenio"), Qt::Key_F10);
    QVERIFY(m_messages.shown().isEmpty());
    QCOMPARE(storedNames(), QStringLiteral("ACME"));
    QVERIFY(QFileInfo(m_folder->file("Remessas/CV000123")).isDir());
    QVERIFY(editor->isVisible());
    // The folder was newly made, so the screen stays open and blank for the next company, with the
    // focus back on the first field.
    QCOMPARE(editor->field("EM_Nome")->text(), QString());
    QVERIFY(editor->field("EM_Nome")->hasFocus());

    // A second company with the same abbreviation is refused; its typing stays.
    QTest::keyClicks(editor->field("EM_Nome"), "outra");
    QTest::keyClicks(editor->field("EM_Sigla"), "ac");
    QTest::keyClicks(editor->field("EM_Cod_Convenio"), "9");
    QTest::keyClick(editor.get(), Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{"Contrato já cadastrado..."});
    QCOMPARE(editor->field("EM_Nome")->text(), QStringLiteral("OUTRA"));
    QCOMPARE(storedNames(), QStringLiteral("ACME"));

    // Consult mode closes after the save.
    auto consult = openEditor(1);
    QCOMPARE(consult->field("EM_Nome")->text(), QStringLiteral("ACME"));
    // CV000124 does not exist yet, which is why the save closes the screen. With 123 left in
    // place, the folder made above would keep it open on the saved row.
    consult->field("EM_Cod_Convenio")->setText(QStringLiteral("124"));
    QTest::keyClick(consult.get(), Qt::Key_F10);
    QVERIFY(!consult->isVisible());
    // Accepted tells this closing apart from leaving with Esc.
    QCOMPARE(consult->result(), int(QDialog::Accepted));
}

void CompanyScreensTest::emptyAgreementAsksToCorrect()
{
    auto editor = openEditor();
    QTest::keyClicks(editor->field("EM_Nome"), "acme");
    m_messages.setNextAnswer(Answer::Yes);
    // Abbreviation and agreement are both empty; the agreement is asked about first, and Yes moves
    // the focus there from the name.
    QTest::keyClick(editor->field("EM_Nome"), Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{"Nº de Convênio inválido...\r\nDeseja Corrigir ? "});
    QVERIFY(editor->field("EM_Cod_Convenio")->hasFocus());
    QVERIFY(editor->isVisible());
    // The field is still empty, so the same question returns; No closes the screen with nothing
    // stored.
    m_messages.setNextAnswer(Answer::No);
    QTest::keyClick(editor->field("EM_Cod_Convenio"), Qt::Key_F10);
    QVERIFY(!editor->isVisible());
    QCOMPARE(storedNames(), QString());
}

void CompanyScreensTest::escAfterTypingLeavesTheRow()
{
    addCompanies();
    auto editor = openEditor(2);
    QLineEdit *name = editor->field("EM_Nome");
    QCOMPARE(name->text(), QStringLiteral("ALFA"));
    // Selecting everything first makes the typing replace the stored name, so the field differs
    // from the row when Esc is pressed.
    name->selectAll();
    QTest::keyClicks(name, "nova");
    QTest::keyClick(name, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    QCOMPARE(storedNames(), QStringLiteral("ZETA,ALFA,BETA"));
}

void CompanyScreensTest::folderTakenByAFileIsReported()
{
    // A file with the folder's name has to be there before the save, so that the folder cannot be
    // made.
    m_folder->write(QStringLiteral("Remessas/CV000123"), "x");
    auto editor = openEditor();
    QTest::keyClicks(editor->field("EM_Nome"), "acme");
    QTest::keyClicks(editor->field("EM_Sigla"), "ac");
    QTest::keyClicks(editor->field("EM_Cod_Convenio"), "123");
    QTest::keyClick(editor.get(), Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{"Pasta Inválida - Procure o Responsável pela TI..."});
    // The row is written before the folder step, so the company is stored despite the message.
    QCOMPARE(storedNames(), QStringLiteral("ACME"));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->field("EM_Nome")->text(), QStringLiteral("ACME"));
    // The screen stays on the saved row: a second save does not add a company.
    QTest::keyClick(editor.get(), Qt::Key_F10);
    QCOMPARE(storedNames(), QStringLiteral("ACME"));
}

void CompanyScreensTest::trailingLabelStandsBesideItsField()
{
    auto editor = openEditor();
    QLineEdit *currency = editor->field("EM_Moeda");
    QLabel *real = nullptr;
    // The label is looked up by its text, with the leading space that sets it off from the field.
    for (QLabel *label : editor->findChildren<QLabel *>()) {
        if (label->text() == u" - Real")
            real = label;
    }
    QVERIFY(real);
    // Both positions are mapped to the editor, since a field and its label need not share a
    // parent. The point at the field's width is its right edge: a field from 100 with width 60
    // ends at 160, and a label at 166 gives a gap of 6.
    const QPoint fieldEnd = currency->mapTo(editor.get(), QPoint(currency->width(), 0));
    const int gap = real->mapTo(editor.get(), QPoint(0, 0)).x() - fieldEnd.x();
    // A negative gap would mean that the label overlaps the field, and 20 or more that it has
    // drifted away; the measured gap is printed on failure.
    QVERIFY2(gap >= 0 && gap < 20, qPrintable(QString::number(gap)));
}

// These tests need widgets, focus and the clipboard, so a full application object is created and
// not just the core one.
QTEST_MAIN(CompanyScreensTest)
#include "company_screens_test.moc"
