/*
 * Drives the lot screen, the client picker and the record of a single debit with keys and clicks,
 * and checks what they show and store. Before a test runs, a new folder gets the rows of kLots and
 * a session is opened on it. The test opens a screen, queues the answers and inputs the next key
 * will ask for, sends the key, then compares widgets, recorded messages, prompts, screen requests
 * and rows read back with SQL. Hiding and showing a screen stands for coming back to it, which
 * reads the data again, so the checks that depend on that retry.
 */
#include "LotScreensSession.h"
#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "app/screens/ResultScreen.h"
#include "database/Database.h"
#include "frame/RegisterKey.h"
#include "frame/screens/ListScreen.h"
#include "lots/LotList.h"
#include "lots/LotTarget.h"
#include "lots/ValueRule.h"

#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace zel;

namespace {

// Company 1 (AB) has lot 7 with two clients; company 2 has a lot 7 of its own.
const QString kLots = QStringLiteral(
    "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (1, '123', 'EMPRESA', 'AB'),"
    " (2, '456', 'OUTRA', 'CD');"
    "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_CNPJ_CPF) VALUES ('1.000.009', 'ANA', '123'),"
    " ('1.234.566', 'BIA', NULL), ('12.345.674', 'CAIO', NULL);"
    "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Id_Emp, RM_Cod_Movimento,"
    " RM_Vlr_Debito, RM_Dta_Vencimento, RM_Dta_Criacao, RM_Hra_Criacao, RM_Cod_Retorno, RM_Dta_Processamento,"
    " RM_NSA_Ret, RM_Nm_Arq_Ret) VALUES"
    " (11, 1, 7, '1.000.009', 'ID-ANA', 0, 10, '05/01/2027', '2026-12-30', '09:15:00', '01', '03/01/2027', 3,"
    " 'RET.Dbt'),"
    " (12, 1, 7, '1.234.566', NULL, 0, NULL, NULL, '2026-12-30', '09:15:01', NULL, NULL, NULL, NULL),"
    " (13, 2, 7, '12.345.674', NULL, 0, NULL, NULL, '2026-12-30', '09:15:02', NULL, NULL, NULL, NULL)");

// The buttons that change a lot, which the lock disables.
const QStringList kChanging = {"Editar", "ValorUnico", "VencimentoUnico", "IncluirCliente", "ExcluirCliente"};

} // namespace

// QObject has to stay the first base, because moc requires it. The session is a private base: its
// folder, messages, screen requests and registry are plain members here, but they are no part of
// the test object's interface, where Qt Test looks for slots.
class LotScreensTest : public QObject, private test::LotScreensSession {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lotScreenShowsTheLotOfTheCompanyInUse();
    void titleShowsTheFirstCreationInAnyOrder();
    void dueDatesSortAsDates();
    void sortedColumnShowsItsDirection();
    void lockDisablesExactlyTheChangingButtons_data();
    void lockDisablesExactlyTheChangingButtons();
    void keysRunTheirButtons_data();
    void keysRunTheirButtons();
    void arrowKeysMoveTheCursor();
    void singleValueShowsTheNewValuesAtOnce();
    void removedClientLeavesTheGridAndTheTotal();
    void pickedClientJoinsTheLot();
    void aDuplicateAccountIsEditedAndRemovedAlone();
    void closeBoxLeavesLikeEsc();
    void pickerPicksTheClickedClient();
    void pickerClosedWithNothingPicked();
    void recordShowsTheDebitAndItsReturn();
    void recordFormatsDueDateAndValueOnLeaving();
    void recordSaveWithF10();
    void recordRetypeFocusesTheField();
    void valuesTheRemittanceCannotHoldAreRefusedWhenTyped();

private:
    // Gives the rules behind a list screen, so that a test can read the sort order and the return
    // key, which no widget shows. The cast is to a reference: a dialog that is not a ListScreen
    // throws std::bad_cast instead of yielding a null pointer. Use the result while the screen is
    // alive.
    static const RegisterList &rulesOf(const QDialog &screen)
    {
        return dynamic_cast<const ListScreen &>(screen).list();
    }

    // The target is lot, company and movement code, in that order: company 1 with movement 0. Lot
    // 7 is the one kLots fills; any other number, such as 8, opens an empty lot of that company.
    std::unique_ptr<QDialog> openLot(qint32 lot = 7)
    {
        return open(ScreenRequest::carrying(ScreenNames::Lista_Lote, LotTarget{lot, 1, 0}));
    }
    std::unique_ptr<QDialog> openRecord(qint64 id);
    // The slash belongs to the folder part, so the name is appended as it is and keeps its letter
    // case, which the lock rows depend on.
    QString pickupFile(const QString &name) const { return m_folder->file("EDI/Remessa/") + name; }
};

// Qt Test calls this before each test function, and before each row of a data-driven one, so no
// test sees what another stored. The folder comes first, since the rows go into its database, and
// the session opens when the data is in place. The pickup folder starts empty, so lot 7 starts
// unlocked.
void LotScreensTest::init()
{
    newFolder();
    m_folder->sql(kLots);
    QDir().mkpath(m_folder->file("EDI/Remessa"));
    openLotsSession();
}

// Runs after a failed test too. The screens are locals of the test functions, and a failed check
// returns from the function, so they are destroyed before the session closes.
void LotScreensTest::cleanup()
{
    closeSession();
}

// Builds the record through the registry, without a parent, so the returned pointer is the sole
// owner. The key is the debit's RM_Id, not its account. The window is made active because the
// tests ask hasFocus(), which is false in an inactive window; if activation times out there is
// just a warning, and the focus checks are what fail.
std::unique_ptr<QDialog> LotScreensTest::openRecord(qint64 id)
{
    std::unique_ptr<QDialog> screen(
        m_registry.create(ScreenRequest::carrying(ScreenNames::Consulta_Reg_Lote, RegisterKey{id}), nullptr));
    screen->show();
    QApplication::setActiveWindow(screen.get());
    if (!QTest::qWaitForWindowActive(screen.get()))
        qWarning("record screen not active");
    return screen;
}

// Company 2 has a lot 7 as well, so two rows instead of three prove that the company is part of
// the query. BIA's debit has no value and adds nothing: 10 plus NULL is shown as 10,00. Both total
// boxes end in a space, which is part of the expected text.
void LotScreensTest::lotScreenShowsTheLotOfTheCompanyInUse()
{
    const auto screen = openLot();
    QCOMPARE(screen->windowTitle(), QStringLiteral("LOTE = 000007 CRIADO EM: 30/12/2026 ÀS 09:15:00"));
    auto *grid = screen->findChild<QTableView *>("Grid");
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(screen->findChild<QLineEdit *>("Total")->text(), QStringLiteral("2 "));
    QCOMPARE(screen->findChild<QLineEdit *>("ValorTotal")->text(), QStringLiteral("10,00 "));
    QVERIFY(!screen->findChild<QLabel *>("Bloqueio")->isVisible());
    // Collects the titles of the columns that are not hidden, in model order. The model has more
    // columns than the user sees, which is why the indexes used below do not match the visible
    // positions: column 1 is the first visible one.
    QStringList shown;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        if (!grid->horizontalHeader()->isSectionHidden(column))
            shown << grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(shown, (QStringList{"Nome", "C.Corrente", "Id. Na Empresa", "Vencimento", "Valor", "Tipo"}));
    // The column width grows with the screen's resolution. At 96 dots per inch it is 3500 * 96 /
    // 1440 = 233 pixels, the fraction cut off by integer division; the check has to use the same
    // order of operations to round alike.
    QCOMPARE(grid->horizontalHeader()->sectionSize(1), 3500 * screen->logicalDpiX() / 1440);
    QCOMPARE(grid->model()->index(0, 5).data().toString(), QStringLiteral("10,00"));
    QCOMPARE(screen->findChild<QPushButton *>("ValorUnico")->text(), QStringLiteral("Valor &Único\r\n< F5 >"));
    QCOMPARE(screen->findChild<QPushButton *>("Pesquisa")->text(), QStringLiteral("&Pesquisa(F4)"));

    // An empty lot keeps the design title, and says why no client can join it.
    const auto empty = openLot(8);
    QCOMPARE(empty->windowTitle(), QStringLiteral("LOTE"));
    // Ins needs a current row, whose movement code a new debit takes over. With no rows there is
    // just the notice, and the picker is not requested.
    QTest::keyClick(empty->findChild<QTableView *>("Grid"), Qt::Key_Insert);
    QCOMPARE(m_messages.texts(), QStringList{LotList::kNothingToAddTo});
    QCOMPARE(m_messages.shown().first().icon, MessageIcon::Information);
    QVERIFY(m_screens.requests().isEmpty());
}

// Stored as dd/mm/yyyy text, due dates sort by year, month and day; the
// cursor comes back to a row by its place in that order.
void LotScreensTest::dueDatesSortAsDates()
{
    // Three more debits give the order something to get wrong. Compared as text, 01/01/2028 would
    // come before 04/03/2027, 05/01/2027 and 10/02/2027. By year, month and day the order is
    // 05/01/2027, 10/02/2027, 04/03/2027, 01/01/2028, with BIA's missing date ahead of them.
    m_folder->sql("INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento, "
                  "RM_Dta_Vencimento, RM_Dta_Criacao, RM_Hra_Criacao) VALUES "
                  "(14, 1, 7, '12.345.674', 0, '04/03/2027', '2026-12-30', '09:15:03'),"
                  "(15, 1, 7, '12.345.674', 0, '10/02/2027', '2026-12-30', '09:15:04'),"
                  "(16, 1, 7, '12.345.674', 0, '01/01/2028', '2026-12-30', '09:15:05')");
    const auto lot = openLot();
    auto *grid = lot->findChild<QTableView *>("Grid");
    // sectionClicked is a signal of the header. Emitting it runs the sort as a click on the title
    // would, without depending on where the column is on the screen.
    grid->horizontalHeader()->sectionClicked(LotList::Vencimento);
    QStringList dates;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        dates << grid->model()->index(row, LotList::Vencimento).data().toString();
    QCOMPARE(dates, (QStringList{"", "05/01/2027", "10/02/2027", "04/03/2027", "01/01/2028"}));
    // Row 2 now holds 10/02/2027, which is debit 15. F12 has to hand over that key, which shows
    // that the row is looked up in the sorted order and not in the order of insertion.
    grid->setCurrentIndex(grid->model()->index(2, 1));
    QTest::keyClick(grid, Qt::Key_F12);
    QCOMPARE(m_screens.requests().first().argumentAs<RegisterKey>().value.toLongLong(), 15);
    // The cursor is first moved away to row 0. Landing on row 2 after the screen is shown again
    // can then come only from the debit that F12 opened, not from a cursor that simply stayed.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    lot->hide();
    lot->show();
    QTRY_COMPARE(grid->currentIndex().row(), 2);
}

// Only ascending orders: a second click on a title keeps its arrow, and the
// shown "Tipo" has it, not the hidden copy of its column.
void LotScreensTest::sortedColumnShowsItsDirection()
{
    const auto lot = openLot();
    QHeaderView *header = lot->findChild<QTableView *>("Grid")->horizontalHeader();
    QVERIFY(header->isSortIndicatorShown());
    // The lot opens sorted by account. The enumerator is cast to int because QCOMPARE wants both
    // sides to have the same type.
    QCOMPARE(header->sortIndicatorSection(), int(LotList::Conta));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // Real mouse clicks this time, since the header itself could turn the arrow over on a second
    // click. The point lies five pixels inside the section, and it is sent to the viewport, which
    // is the widget that receives a header's mouse events.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(LotList::Tipo) + 5, header->height() / 2));
        QCOMPARE(header->sortIndicatorSection(), int(LotList::Tipo));
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }
    QCOMPARE(rulesOf(*lot).order(), QStringLiteral("RM_Cod_Movimento"));
}

// Sorted by due date the later row comes first; the title keeps the lot's first creation.
void LotScreensTest::titleShowsTheFirstCreationInAnyOrder()
{
    // BIA has no due date and so moves to the top, and her debit was created at 09:15:01. A title
    // taken from the first row would now show that time instead of 09:15:00.
    const auto lot = openLot();
    auto *grid = lot->findChild<QTableView *>("Grid");
    grid->horizontalHeader()->sectionClicked(LotList::Vencimento);
    lot->hide();
    lot->show();
    QTRY_COMPARE(grid->model()->index(0, LotList::Hora).data().toString(), QStringLiteral("09:15:01"));
    QCOMPARE(lot->windowTitle(), QStringLiteral("LOTE = 000007 CRIADO EM: 30/12/2026 ÀS 09:15:00"));
}

// A remittance file waiting in the pickup folder locks its lot. The number in the name must match,
// so the file of lot 8 leaves lot 7 open, while the letter case must not matter: three spellings
// of the same name all lock.
void LotScreensTest::lockDisablesExactlyTheChangingButtons_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("locked");
    QTest::newRow("no file") << QString() << false;
    QTest::newRow("another lot's file") << "DAAB0008.txt" << false;
    QTest::newRow("as the writer names it") << "DAAB0007.Txt" << true;
    QTest::newRow("lower case") << "daab0007.txt" << true;
    QTest::newRow("upper case") << "DAAB0007.TXT" << true;
}

void LotScreensTest::lockDisablesExactlyTheChangingButtons()
{
    QFETCH(QString, file);
    QFETCH(bool, locked);
    if (!file.isEmpty())
        m_folder->write("EDI/Remessa/" + file, "A\r\n");
    const auto screen = openLot();
    // Goes over every button of the screen, not just the five in kChanging, so a button the lock
    // disables by mistake fails as well. The expected state is !(locked && changes): enabled in
    // the unlocked rows, and disabled just for a changing button of a locked lot.
    for (auto *button : screen->findChildren<QPushButton *>()) {
        const bool changes = kChanging.contains(button->objectName());
        QVERIFY2(button->isEnabled() == !(locked && changes), qPrintable(button->objectName()));
    }
    auto *notice = screen->findChild<QLabel *>("Bloqueio");
    QCOMPARE(notice->isVisible(), locked);
    if (locked)
        QCOMPARE(notice->text(), LotList::kLockedNotice);
    auto *grid = screen->findChild<QTableView *>("Grid");
    // The keys must be as dead as their buttons. In the unlocked rows the loop ends at once,
    // because there the keys would really ask for input or request screens and spoil the three
    // empty checks that follow.
    for (int key : {Qt::Key_F12, Qt::Key_F5, Qt::Key_F6, Qt::Key_Insert, Qt::Key_Delete}) {
        if (!locked)
            break;
        QTest::keyClick(grid, Qt::Key(key));
    }
    QVERIFY(m_messages.shown().isEmpty());
    QVERIFY(m_messages.prompts().isEmpty());
    QVERIFY(m_screens.requests().isEmpty());

    // Search stays.
    m_messages.setNextInput(QStringLiteral("1234566"));
    // Searching changes nothing in the lot, so F4 works in both states. The account is typed as
    // bare digits and found as 1.234.566 in row 1.
    QTest::keyClick(grid, Qt::Key_F4);
    QCOMPARE(m_messages.prompts(), QStringList{"Informe o número da Conta Corrente"});
    QCOMPARE(grid->currentIndex().row(), 1);
    // Back to row 0, so that the second search has to move the cursor itself. Its input has a
    // leading zero and commas where the stored account has points, and it still finds row 1.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    m_messages.setNextInput(QStringLiteral("01,234,566"));
    QTest::keyClick(grid, Qt::Key_F4);
    QCOMPARE(grid->currentIndex().row(), 1);

    if (!locked)
        return;
    // The file gone, the next activation opens the lot again.
    QVERIFY(QFile::remove(pickupFile(file)));
    // The lock is not watched while the screen is open. It is looked up again when the screen
    // becomes active, hence the hide and show, and the retry on the first button; once that one is
    // enabled, the others can be checked directly.
    screen->hide();
    screen->show();
    QTRY_VERIFY(screen->findChild<QPushButton *>("Editar")->isEnabled());
    QVERIFY(!notice->isVisible());
    for (const QString &name : kChanging)
        QVERIFY(screen->findChild<QPushButton *>(name)->isEnabled());
}

// An empty prompt, message or screen means that none may appear, so a row names everything its key
// is allowed to do. The cursor stands on row 0, which is why the question for Del names ANA.
void LotScreensTest::keysRunTheirButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("screen");
    QTest::newRow("F5") << int(Qt::Key_F5) << "Informe a valor no formato (99999,99)"
                        << "Procedimento não realizado. \rParâmetro inválido..." << QString();
    QTest::newRow("F6") << int(Qt::Key_F6) << "Informe a data no formato (dd/mm/aaaa)"
                        << "Procedimento não realizado. \rParâmetro inválido..." << QString();
    QTest::newRow("Del") << int(Qt::Key_Delete) << QString()
                         << "Confirma a exclusão do cliente neste lote?\r\rNome : ANA\rConta: 1.000.009" << QString();
    QTest::newRow("F12") << int(Qt::Key_F12) << QString() << QString() << "Consulta_Reg_Lote";
    QTest::newRow("Ins") << int(Qt::Key_Insert) << QString() << QString() << "Form2";
    QTest::newRow("other keys do nothing") << int(Qt::Key_F10) << QString() << QString() << QString();
}

void LotScreensTest::keysRunTheirButtons()
{
    QFETCH(int, key);
    QFETCH(QString, prompt);
    QFETCH(QString, message);
    QFETCH(QString, screen);
    const auto lot = openLot();
    // F5 and F6 get an empty input, which both refuse with the same message. An answer is queued
    // for Del alone, since no other key in the table asks a question.
    if (!prompt.isEmpty())
        m_messages.setNextInput(QString());
    if (key == Qt::Key_Delete)
        m_messages.setNextAnswer(Answer::No);
    QTest::keyClick(lot->findChild<QTableView *>("Grid"), Qt::Key(key));
    QCOMPARE(m_messages.prompts(), prompt.isEmpty() ? QStringList() : QStringList{prompt});
    QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_screens.requests().size(), screen.isEmpty() ? 0 : 1);
    // The record is asked for by the key of the debit in row 0, RM_Id 11, while the picker gets
    // the number of the whole lot.
    if (screen == u"Consulta_Reg_Lote")
        QCOMPARE(m_screens.requests().first().argumentAs<RegisterKey>().value.toLongLong(), 11);
    if (screen == u"Form2")
        QCOMPARE(m_screens.requests().first().argumentAs<LotTarget>().lot, 7);
    QVERIFY(lot->isVisible());
    // A refused input, a No and a picker that returns no client all leave the three debits of
    // kLots as they were, that of company 2 included.
    QCOMPARE(stored("SELECT COUNT(*) FROM ZEL_Remessas"), QStringLiteral("3"));
}

// The lot's first column is hidden; the cursor the screen places must still move.
void LotScreensTest::arrowKeysMoveTheCursor()
{
    const auto lot = openLot();
    auto *grid = lot->findChild<QTableView *>("Grid");
    QCOMPARE(grid->currentIndex().row(), 0);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(grid->currentIndex().row(), 0);
}

// The typed value uses a point for thousands and a comma for decimals, and one decimal is enough:
// 1.234,5 becomes 1.234,50 in both rows, and the total is 2 * 1234.50 = 2.469,00. The grid is read
// right after the click, with no retry, because the change has to be visible when the command
// returns.
void LotScreensTest::singleValueShowsTheNewValuesAtOnce()
{
    const auto lot = openLot();
    auto *grid = lot->findChild<QTableView *>("Grid");
    m_messages.setNextInput(QStringLiteral("1.234,5"));
    lot->findChild<QPushButton *>("ValorUnico")->click();
    QVERIFY(m_messages.shown().isEmpty());
    QCOMPARE(grid->model()->index(0, 5).data().toString(), QStringLiteral("1.234,50"));
    QCOMPARE(grid->model()->index(1, 5).data().toString(), QStringLiteral("1.234,50"));
    QCOMPARE(lot->findChild<QLineEdit *>("ValorTotal")->text(), QStringLiteral("2.469,00 "));
    m_messages.setNextInput(QStringLiteral("04/01/2027"));
    QTest::keyClick(grid, Qt::Key_F6);
    QVERIFY(m_messages.shown().isEmpty());
    QCOMPARE(grid->model()->index(1, 4).data().toString(), QStringLiteral("04/01/2027"));
    // Debit 13 is in company 2's lot 7. Its due date must still be NULL, which is read back as an
    // empty string; an update by lot number alone would have filled it.
    QCOMPARE(stored("SELECT RM_Dta_Vencimento FROM ZEL_Remessas WHERE RM_Id = 13"), QString());
}

// BIA is removed from the last row, so the cursor has no row to stay on and falls back to row 0.
// The value total remains 10,00, because her debit had no value, while the count goes from 2 to 1.
void LotScreensTest::removedClientLeavesTheGridAndTheTotal()
{
    const auto lot = openLot();
    auto *grid = lot->findChild<QTableView *>("Grid");
    grid->setCurrentIndex(grid->model()->index(1, 1));
    m_messages.setNextAnswer(Answer::Yes);
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(m_messages.texts(),
             QStringList{"Confirma a exclusão do cliente neste lote?\r\rNome : BIA\rConta: 1.234.566"});
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(lot->findChild<QLineEdit *>("Total")->text(), QStringLiteral("1 "));
    QCOMPARE(lot->findChild<QLineEdit *>("ValorTotal")->text(), QStringLiteral("10,00 "));
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(stored("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Id IN (11, 13)"), QStringLiteral("2"));
}

// The client picked is added with the movement code of the current row,
// created now; no CPF/CNPJ, value or due date.
void LotScreensTest::pickedClientJoinsTheLot()
{
    // The two debits get different movement codes, ANA 0 and BIA 1. With the cursor on BIA, the
    // new debit must have code 1, which tells the current row apart from the first one and from
    // the 0 in the screen's target.
    m_folder->sql("UPDATE ZEL_Remessas SET RM_Cod_Movimento = 1 WHERE RM_Id = 12");
    // Takes the place of the picker. It hands back the account as bare digits, and just for a
    // request that names lot 7; the stored form must have its points again, 12.345.674.
    m_screens.setAction([this](const ScreenRequest &request) {
        if (request.screen == ScreenNames::Form2 && request.argumentAs<LotTarget>().lot == 7)
            return ScreenResult::choice(QStringLiteral("12345674"));
        return ScreenResult(true);
    });
    const auto lot = openLot();
    auto *grid = lot->findChild<QTableView *>("Grid");
    grid->setCurrentIndex(grid->model()->index(1, 1));
    QTest::keyClick(grid, Qt::Key_Insert);
    QVERIFY(m_messages.shown().isEmpty());
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(lot->findChild<QLineEdit *>("Total")->text(), QStringLiteral("3 "));
    // Ids above 13 are debits added by this test. The fields read in order: account, an empty
    // company id, movement 1, three times 1 for the columns that are NULL, then the date and time
    // of creation, which are the session's fixed clock.
    QCOMPARE(m_folder->rows("SELECT RM_Cta_Corrente, RM_Id_Emp, RM_Cod_Movimento, RM_CNPJ_CPF IS NULL, RM_Vlr_Debito "
                            "IS NULL, RM_Dta_Vencimento IS NULL, RM_Dta_Criacao, RM_Hra_Criacao FROM ZEL_Remessas "
                            "WHERE RM_Cod_Emp = 1 AND RM_NSA_Rem = 7 AND RM_Id > 13"),
             QStringList{"12.345.674||1|1|1|1|2026-12-31|10:00:00"});
    QVERIFY(rulesOf(*lot).returnKey().isEmpty());
}

// Two debits of one account in the lot: each is its own row.
void LotScreensTest::aDuplicateAccountIsEditedAndRemovedAlone()
{
    // Debit 14 has the same account as ANA's debit 11, so the lot sorted by account shows 11, 14,
    // 12. An account is therefore no key: whatever reads, saves or deletes a row has to go by
    // RM_Id.
    m_folder->sql("INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento, "
                  "RM_Vlr_Debito, RM_Dta_Criacao, RM_Hra_Criacao) VALUES (14, 1, 7, '1.000.009', 0, 20, '2026-12-30', "
                  "'09:15:03')");
    const auto lot = openLot();
    auto *grid = lot->findChild<QTableView *>("Grid");
    QCOMPARE(grid->model()->rowCount(), 3);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_F12);
    QCOMPARE(m_screens.requests().size(), 1);
    QCOMPARE(m_screens.requests().first().argumentAs<RegisterKey>().value.toLongLong(), 14);

    // The lot's request for the record was merely noted by the session, so the test opens the
    // record of debit 14 itself.
    const auto record = openRecord(14);
    record->findChild<QLineEdit *>("RM_Dta_Vencimento")->setText(QStringLiteral("04/01/2027"));
    record->findChild<QLineEdit *>("RM_Vlr_Debito")->setText(QStringLiteral("7"));
    QTest::keyClick(record->findChild<QLineEdit *>("RM_Vlr_Debito"), Qt::Key_F10);
    QVERIFY(!record->isVisible());
    // Both debits of the account are read back: 14 has the new value and date, and 11 must still
    // have 10 and 05/01/2027.
    QCOMPARE(m_folder->rows("SELECT RM_Id, RM_Vlr_Debito, RM_Dta_Vencimento FROM ZEL_Remessas WHERE RM_Cta_Corrente = "
                            "'1.000.009' ORDER BY RM_Id"),
             (QStringList{"11|10|05/01/2027", "14|7|04/01/2027"}));

    // The record was saved while the lot stood open, so the grid shows the new value after it is
    // activated again. The wait for 7,00 also makes sure that the deletion below works on the
    // reloaded rows.
    lot->hide();
    lot->show();
    QTRY_COMPARE(grid->model()->index(1, 5).data().toString(), QStringLiteral("7,00"));
    grid->setCurrentIndex(grid->model()->index(1, 1));
    m_messages.setNextAnswer(Answer::Yes);
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(m_folder->rows("SELECT RM_Id FROM ZEL_Remessas ORDER BY RM_Id"), (QStringList{"11", "12", "13"}));
    QCOMPARE(lot->findChild<QLineEdit *>("Total")->text(), QStringLiteral("2 "));
}

// A sort order is chosen first, so that the empty order at the end proves that closing resets it.
// The close box must end the dialog as Rejected, not merely hide it.
void LotScreensTest::closeBoxLeavesLikeEsc()
{
    const auto lot = openLot();
    lot->findChild<QTableView *>("Grid")->horizontalHeader()->sectionClicked(1);
    QCOMPARE(rulesOf(*lot).order(), QStringLiteral("CL_Nome"));
    QVERIFY(lot->close());
    QVERIFY(!lot->isVisible());
    QCOMPARE(lot->result(), int(QDialog::Rejected));
    QVERIFY(rulesOf(*lot).order().isEmpty());
}

void LotScreensTest::pickerPicksTheClickedClient()
{
    const auto picker = open(ScreenRequest::carrying(ScreenNames::Form2, LotTarget{7, 1, 0}));
    QCOMPARE(picker->windowTitle(), QStringLiteral("Clientes"));
    auto *grid = picker->findChild<QTableView *>("Grid");
    // Only the client not yet in company 1's lot 7, whatever company 2's lot 7 holds.
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("12.345.674"));
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    // The click lands on the name in column 0, yet what is handed back is the account of that row.
    // The rectangle is in viewport coordinates, so the click has to go to the viewport too.
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!picker->isVisible());
    QCOMPARE(dynamic_cast<const ResultScreen &>(*picker).handedBack().chosen, QStringLiteral("12.345.674"));
}

// The picker keeps its fixed order.
void LotScreensTest::pickerClosedWithNothingPicked()
{
    // Without a pick the handed-back choice is empty, and that is how a caller can tell this end
    // from a picked client.
    const auto picker = open(ScreenRequest::carrying(ScreenNames::Form2, LotTarget{7, 1, 0}));
    picker->findChild<QPushButton *>("Fechar")->click();
    QVERIFY(!picker->isVisible());
    QVERIFY(dynamic_cast<const ResultScreen &>(*picker).handedBack().chosen.isEmpty());
    QVERIFY(rulesOf(*picker).order().isEmpty());
}

void LotScreensTest::recordShowsTheDebitAndItsReturn()
{
    // REPLACE, because the table may already have a row for code 01; the test needs its own
    // description there.
    m_folder->sql("INSERT OR REPLACE INTO ZEL_Cod_Retorno (CR_Codigo, CR_Descricao) VALUES ('01', 'INSUFICIENCIA')");
    const auto record = openRecord(11);
    QCOMPARE(record->windowTitle(), QStringLiteral("CONSULTANDO..."));
    // Widget names with the text expected for debit 11. Lot and return file numbers are padded to
    // six digits, 7 to 000007 and 3 to 000003, and the value has two decimals.
    const QList<std::pair<const char *, const char *>> shown = {
        {"Lote", "000007"},
        {"Movimento", "DÉBITO NORMAL"},
        {"CL_Nome", "ANA"},
        {"RM_Cta_Corrente", "1.000.009"},
        {"RM_Id_Emp", "ID-ANA"},
        {"CL_CNPJ_CPF", "123"},
        {"RM_Dta_Vencimento", "05/01/2027"},
        {"RM_Vlr_Debito", "10,00"},
        {"RM_Cod_Retorno", "01"},
        {"RM_Dta_Processamento", "03/01/2027"},
        {"RM_Nm_Arq_Ret", "RET.Dbt"},
        {"RM_NSA_Ret", "000003"},
    };
    for (const auto &[name, text] : shown) {
        auto *field = record->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(field, name);
        QCOMPARE(field->text(), QString::fromUtf8(text));
        // Just the due date and the value can be typed into. The comparison with != demands both
        // directions: these two must be editable, and the other fields in the list must be
        // read-only.
        const bool typed = QLatin1String(name) == u"RM_Dta_Vencimento" || QLatin1String(name) == u"RM_Vlr_Debito";
        QVERIFY2(field->isReadOnly() != typed, name);
    }
    QVERIFY(record->findChild<QGroupBox *>("Retorno")->isAncestorOf(record->findChild<QLineEdit *>("RM_NSA_Ret")));
    auto *description = record->findChild<QPlainTextEdit *>("CR_Descricao");
    QCOMPARE(description->toPlainText(), QStringLiteral("INSUFICIENCIA"));
    QVERIFY(description->isReadOnly());
    QVERIFY(record->findChild<QLineEdit *>("RM_Vlr_Debito")->alignment() & Qt::AlignRight);

    // A debit the bank has not answered shows the frame empty.
    const auto open = openRecord(12);
    for (const char *name : {"RM_Cod_Retorno", "RM_Dta_Processamento", "RM_Nm_Arq_Ret", "RM_NSA_Ret"})
        QCOMPARE(open->findChild<QLineEdit *>(QLatin1String(name))->text(), QString());
    QCOMPARE(open->findChild<QPlainTextEdit *>("CR_Descricao")->toPlainText(), QString());
}

// Return leaves a field and formats it: eight digits get their slashes, 15032027 to 15/03/2027,
// and 1234,5 becomes 1.234,50. The focus moves on from the date to the value. Formatting is not
// saving, so after Esc both columns must still be NULL.
void LotScreensTest::recordFormatsDueDateAndValueOnLeaving()
{
    const auto record = openRecord(12);
    auto *dueDate = record->findChild<QLineEdit *>("RM_Dta_Vencimento");
    auto *value = record->findChild<QLineEdit *>("RM_Vlr_Debito");
    QVERIFY(dueDate->hasFocus());
    QTest::keyClicks(dueDate, "15032027");
    QTest::keyClick(dueDate, Qt::Key_Return);
    QCOMPARE(dueDate->text(), QStringLiteral("15/03/2027"));
    QVERIFY(value->hasFocus());
    value->setText(QStringLiteral("1234,5"));
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(value->text(), QStringLiteral("1.234,50"));
    QVERIFY(m_messages.shown().isEmpty());
    QTest::keyClick(record.get(), Qt::Key_Escape);
    QVERIFY(!record->isVisible());
    QCOMPARE(stored("SELECT RM_Dta_Vencimento IS NULL AND RM_Vlr_Debito IS NULL FROM ZEL_Remessas WHERE RM_Id = 12"),
             QStringLiteral("1"));
}

// F10 in the due-date field: the digits are laid out as a date before the checks.
void LotScreensTest::recordSaveWithF10()
{
    // The smallest value above zero, with a due date equal to the session's current day, is still
    // accepted. The date is stored as the text shown, the value as a number with a decimal point.
    const auto record = openRecord(12);
    auto *dueDate = record->findChild<QLineEdit *>("RM_Dta_Vencimento");
    record->findChild<QLineEdit *>("RM_Vlr_Debito")->setText(QStringLiteral("0,01"));
    QTest::keyClicks(dueDate, "31122026");
    QTest::keyClick(dueDate, Qt::Key_F10);
    QVERIFY(m_messages.shown().isEmpty());
    QVERIFY(!record->isVisible());
    QCOMPARE(record->result(), int(QDialog::Accepted));
    QCOMPARE(stored("SELECT RM_Dta_Vencimento || ' ' || RM_Vlr_Debito FROM ZEL_Remessas WHERE RM_Id = 12"),
             QStringLiteral("31/12/2026 0.01"));
}

// The value is at fault while the focus is in the due date. After Yes the focus must go to the
// field the question was about, and the stored 10 must be untouched.
void LotScreensTest::recordRetypeFocusesTheField()
{
    const auto record = openRecord(11);
    auto *value = record->findChild<QLineEdit *>("RM_Vlr_Debito");
    value->setText(QStringLiteral("0"));
    m_messages.setNextAnswer(Answer::Yes);
    QTest::keyClick(record->findChild<QLineEdit *>("RM_Dta_Vencimento"), Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{"Você informou um valor menor ou igual a zero. ( 0 )\rDeseja redigitar?"});
    QVERIFY(record->isVisible());
    QVERIFY(value->hasFocus());
    QCOMPARE(stored("SELECT RM_Vlr_Debito FROM ZEL_Remessas WHERE RM_Id = 11"), QStringLiteral("10"));
}

// A lot of 101 debits: the largest debit in every one passes the trailer's
// 17 digits, and so does one centavo more than the others leave room for.
void LotScreensTest::valuesTheRemittanceCannotHoldAreRefusedWhenTyped()
{
    // Adds 99 debits without a value to company 1's lot 7; with 11 and 12 that makes 101. In
    // centavos the largest debit is 999999999999999, and 101 times that is 100999999999999899,
    // which has 18 digits.
    m_folder->sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
                  "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento, "
                  "RM_Dta_Criacao, RM_Hra_Criacao) SELECT 1, 7, '1.000.009', 0, '2026-12-30', '09:16:00' FROM n");
    // COUNT of a column skips NULL, so 1 means that debit 11 is still the only one with a value
    // and none of the 101 rows was changed.
    const QString valued = QStringLiteral("SELECT COUNT(RM_Vlr_Debito) FROM ZEL_Remessas WHERE RM_Cod_Emp = 1");
    const QString tooLarge = ValueRule::kTotalTooLarge + QStringLiteral(" ( %1 )\rDeseja redigitar?");
    {
        const auto lot = openLot();
        m_messages.setNextInput(QStringLiteral("9.999.999.999.999,99"));
        m_messages.setNextAnswer(Answer::No);
        lot->findChild<QPushButton *>("ValorUnico")->click();
        QCOMPARE(m_messages.texts(), QStringList{tooLarge.arg("9999999999999,99")});
        QCOMPARE(stored(valued), QStringLiteral("1"));
    }
    m_messages.clear();
    // Now 100 debits of the lot have the largest value, 99999999999999900 centavos together, so
    // debit 12 has room for 99. Company 2's debit 13 gets the value as well; if it were counted,
    // nothing would be left.
    m_folder->sql("UPDATE ZEL_Remessas SET RM_Vlr_Debito = 9999999999999.99 WHERE RM_Id <> 12");
    const auto record = openRecord(12);
    auto *value = record->findChild<QLineEdit *>("RM_Vlr_Debito");
    record->findChild<QLineEdit *>("RM_Dta_Vencimento")->setText(QStringLiteral("04/01/2027"));
    // One unit is 100 centavos and brings the sum to 100000000000000000, 18 digits. The 0,99 tried
    // afterwards brings it to 99999999999999999, the largest sum with 17 digits, and is saved.
    value->setText(QStringLiteral("1"));
    m_messages.setNextAnswer(Answer::Yes);
    QTest::keyClick(value, Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{tooLarge.arg("1")});
    QVERIFY(value->hasFocus());
    QCOMPARE(stored("SELECT RM_Vlr_Debito IS NULL FROM ZEL_Remessas WHERE RM_Id = 12"), QStringLiteral("1"));
    value->setText(QStringLiteral("0,99"));
    QTest::keyClick(value, Qt::Key_F10);
    QVERIFY(!record->isVisible());
    QCOMPARE(stored("SELECT RM_Vlr_Debito FROM ZEL_Remessas WHERE RM_Id = 12"), QStringLiteral("0.99"));
}

// Includes a main() with an application object, which widgets need. As the Q_OBJECT class is
// declared in a .cpp, its moc output has to be included here, after the class.
QTEST_MAIN(LotScreensTest)
#include "lot_screens_test.moc"
