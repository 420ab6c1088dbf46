/*
 * Follows a lot from its number to its remittance: the new-lot screen proposes a number and a
 * source of clients, the selection screen marks clients, and the register lists lots to consult,
 * delete, repeat or send. Each test starts from a fresh folder filled with kLots and an open
 * session. Screens asked for by other screens are merely recorded, unless a test installs an
 * action that runs in their place; it has to be installed before the key that opens them. Results
 * are read from widgets, recorded messages, requests and the database.
 */
#include "LotScreensSession.h"
#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "database/Database.h"
#include "interchange/RemittanceGenerationTexts.h"
#include "lots/ClientSelection.h"
#include "lots/LotGeneration.h"
#include "lots/LotRegister.h"
#include "lots/LotTarget.h"
#include "lots/NewLot.h"
#include "lots/screens/GenerationProgress.h"
#include "support/ScreenModeName.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace zel;

namespace {

// Company 1 (AB): lot 7 created on two days, lot 5; company 2 (CD): lot 7.
// Three clients: ANA marked, BIA never marked, CAIO not marked.
const QString kLots = QStringLiteral(
    "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (1, '123', 'EMPRESA', 'AB'),"
    " (2, '456', 'OUTRA', 'CD');"
    "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Selecionado) VALUES ('1.000.009', 'ANA', 'SIM'),"
    " ('1.234.566', 'BIA', NULL), ('12.345.674', 'CAIO', 'NAO');"
    "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento, RM_Vlr_Debito,"
    " RM_Dta_Vencimento, RM_Dta_Criacao, RM_Hra_Criacao) VALUES"
    " (1, 7, '1.000.009', 0, 10, '05/01/2027', '2026-12-30', '09:00:00'),"
    " (1, 7, '1.234.566', 0, 2.5, '05/01/2027', '2026-12-31', '08:00:00'),"
    " (1, 5, '1.000.009', 0, 1, '05/01/2027', '2026-12-01', '08:00:00'),"
    " (2, 7, '12.345.674', 0, 3, '05/01/2027', '2026-12-30', '09:00:00')");

} // namespace

// One object serves all the tests, so its own state, the list of titles, has to be cleared in
// init(); the session's state is rebuilt there too.
class NewLotScreensTest : public QObject, private test::LotScreensSession {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newLotScreenProposesTheNextNumber();
    void allClientsOpensTheLotWithTheTypedNumber_data();
    void allClientsOpensTheLotWithTheTypedNumber();
    void otherSourcesOpenTheirScreen_data();
    void otherSourcesOpenTheirScreen();
    void refusedNumberKeepsTheScreen_data();
    void refusedNumberKeepsTheScreen();
    void databaseFailureRefusesTheLot_data();
    void databaseFailureRefusesTheLot();
    void noInputWhileGenerating();
    void progressTextCountsTheRowsWritten();
    void selectionClickTurnsTheMarkOver();
    void selectionByKeyboardAndDoubleClick();
    void selectionMarksEveryClient();
    void leavingTheSelection_data();
    void leavingTheSelection();
    void registerCaptionsAndKeysPerMode_data();
    void registerCaptionsAndKeysPerMode();
    void registerListsTheCompanyLotsUnsorted();
    void registerDeletesAndShowsWhatIsLeft();
    void registerKeepsALotWhoseRemittanceWaits();
    void registerCursorStaysOnTheLotActedOn_data();
    void registerCursorStaysOnTheLotActedOn();
    void registerRepeatsALot();
    void escOnTheRepeatQuestionCreatesNothing();
    void registerSendsTheRemittanceAndTheLotIsLocked();

private:
    // Lot 9 and movement 1 describe the lot that Repeat would create, not one to look for: the
    // register lists the lots that exist, and none of them is 9. The mode travels with the request
    // and decides what F10 does.
    std::unique_ptr<QDialog> openRegister(LotRegisterMode mode)
    {
        return open(ScreenRequest::carrying(ScreenNames::Lista_Reg_Lote, LotTarget{9, 1, 1}, mode));
    }
    // Lot 9 is free in kLots, so any debit found with that number was generated by the test. The
    // movement is 0 here.
    std::unique_ptr<QDialog> openSelection()
    {
        return open(ScreenRequest::carrying(ScreenNames::Seleciona_Clientes, LotTarget{9, 1, 0}));
    }
    // The lot screens the generations open are built and shown, their title kept, and closed.
    void showOpenedLots();
    // Sorted by the mark itself, so the list tells how many clients have which mark, not whose it
    // is. That is enough for the checks that expect one mark for all.
    QStringList marks() const { return m_folder->rows("SELECT CL_Selecionado FROM ZEL_Clientes ORDER BY 1"); }

    // Titles in the order in which the lots were opened; an empty list means that no generation
    // got as far as opening its lot.
    QStringList m_openedTitles;
};

// Both folders a remittance concerns exist before the session opens: the pickup folder, and the
// folder of company 1, named after its code 123 padded to six digits.
void NewLotScreensTest::init()
{
    newFolder();
    m_folder->sql(kLots);
    QDir().mkpath(m_folder->file("EDI/Remessa"));
    QDir().mkpath(m_folder->file("Remessas/CV000123"));
    openLotsSession();
    m_openedTitles.clear();
}

// The screens are locals of the tests and are gone by now, so the session closes with nothing
// using it.
void NewLotScreensTest::cleanup()
{
    closeSession();
}

// Call it before the key that generates. The action runs while the generating screen waits for its
// request, opens the real lot screen, notes the title and destroys the screen on return. Requests
// for other screens are simply answered with true.
void NewLotScreensTest::showOpenedLots()
{
    m_screens.setAction([this](const ScreenRequest &request) {
        if (request.screen != ScreenNames::Lista_Lote)
            return true;
        const auto lot = open(request);
        m_openedTitles << lot->windowTitle();
        return true;
    });
}

// The highest stored lot is 7, so 8 is proposed. The first option of both groups is preselected,
// and the progress label is empty until something is generated. Esc leaves without requesting a
// screen.
void NewLotScreensTest::newLotScreenProposesTheNextNumber()
{
    const auto screen = open(ScreenRequest(ScreenNames::Tipo_Selecao));
    QCOMPARE(screen->windowTitle(), QStringLiteral("TIPO DE SELEÇÃO"));
    QCOMPARE(screen->findChild<QPushButton *>("Ok")->text(), QStringLiteral("&Ok\r\n< F10 >"));
    QCOMPARE(screen->findChild<QPushButton *>("Sair")->text(), QStringLiteral("&Cancela\r\n< Esc >"));
    auto *number = screen->findChild<QLineEdit *>("ProximoLote");
    QCOMPARE(number->text(), QStringLiteral("8"));
    QCOMPARE(number->maxLength(), 5);
    QVERIFY(screen->findChild<QRadioButton *>("TipoSelecao0")->isChecked());
    QVERIFY(screen->findChild<QRadioButton *>("TipoLote0")->isChecked());
    QCOMPARE(screen->findChild<QLabel *>("Progresso")->text(), QString());
    QTest::keyClick(number, Qt::Key_Escape);
    QVERIFY(!screen->isVisible());
    QVERIFY(m_screens.requests().isEmpty());
}

// The typed number is used instead of the proposal, with blanks around it ignored. An empty box is
// not refused: with these rows it leads to lot 1, not to the proposed 8. The creation time in the
// titles is the session's fixed clock.
void NewLotScreensTest::allClientsOpensTheLotWithTheTypedNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::newRow("proposal") << "8"
                              << "LOTE = 000008 CRIADO EM: 31/12/2026 ÀS 10:00:00";
    QTest::newRow("another number") << " 12 "
                                    << "LOTE = 000012 CRIADO EM: 31/12/2026 ÀS 10:00:00";
    QTest::newRow("blank") << ""
                           << "LOTE = 000001 CRIADO EM: 31/12/2026 ÀS 10:00:00";
}

// The source is left at its preselected option, all clients, and the second lot type is movement
// 1. Taking all clients also marks them, so BIA, never marked, and CAIO, marked NAO, end as SIM.
// The last progress text stays readable on the hidden screen.
void NewLotScreensTest::allClientsOpensTheLotWithTheTypedNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    showOpenedLots();
    const auto screen = open(ScreenRequest(ScreenNames::Tipo_Selecao));
    screen->findChild<QRadioButton *>("TipoLote1")->setChecked(true);
    screen->findChild<QLineEdit *>("ProximoLote")->setText(typed);
    QTest::keyClick(screen.get(), Qt::Key_F10);
    QVERIFY(m_messages.shown().isEmpty());
    QCOMPARE(m_openedTitles, QStringList{title});
    QVERIFY(!screen->isVisible());
    QCOMPARE(screen->result(), int(QDialog::Accepted));
    QCOMPARE(screen->findChild<QLabel *>("Progresso")->text(), QStringLiteral("Gerando... Reg: 3 de 3"));
    QCOMPARE(marks(), (QStringList{"SIM", "SIM", "SIM"}));
    // The number is taken from the request rather than from the typed text, because in two of the
    // three rows the two differ.
    const qint32 lot = m_screens.requests().first().argumentAs<LotTarget>().lot;
    QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Emp = 1 AND RM_Cod_Movimento = 1"
                                   " AND RM_NSA_Rem = %1")
                        .arg(lot)),
             QStringLiteral("3"));
}

// The two sources that need another screen. Repeating goes to the register with its mode set,
// while choosing clients takes no mode, for which the default ScreenMode stands.
void NewLotScreensTest::otherSourcesOpenTheirScreen_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<ScreenMode>("mode");
    QTest::newRow("same clients as a lot")
        << "TipoSelecao1" << ScreenNames::Lista_Reg_Lote << ScreenMode{LotRegisterMode::Repeat};
    QTest::newRow("choose") << "TipoSelecao2" << ScreenNames::Seleciona_Clientes << ScreenMode{};
}

// The screen stays, and proposes a fresh number when it is active again.
void NewLotScreensTest::otherSourcesOpenTheirScreen()
{
    QFETCH(QString, option);
    QFETCH(QString, screen);
    QFETCH(ScreenMode, mode);
    const auto newLot = open(ScreenRequest(ScreenNames::Tipo_Selecao));
    newLot->findChild<QRadioButton *>(option)->setChecked(true);
    newLot->findChild<QRadioButton *>("TipoLote1")->setChecked(true);
    auto *number = newLot->findChild<QLineEdit *>("ProximoLote");
    // 55 is neither the proposal nor a stored lot, so finding it in the request proves that the
    // typed number is passed on.
    number->setText(QStringLiteral("55"));
    // Runs in place of the requested screen and stores a lot 55 for company 2. The proposal is
    // then 56, although company 1 is in use and its highest lot is 7: the highest number of any
    // company counts.
    m_screens.setAction([this](const ScreenRequest &) {
        m_folder->sql("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem) VALUES (2, 55)");
        return true;
    });
    newLot->findChild<QPushButton *>("Ok")->click();
    QCOMPARE(m_screens.requests().size(), 1);
    const ScreenRequest &request = m_screens.requests().first();
    QCOMPARE(request.screen, screen);
    QCOMPARE(request.mode, mode);
    // The request has the complete target: the typed number, the company in use and the movement
    // of the chosen lot type, so the next screen can create the lot without asking again.
    QCOMPARE(request.argumentAs<LotTarget>().lot, 55);
    QCOMPARE(request.argumentAs<LotTarget>().company, 1);
    QCOMPARE(request.argumentAs<LotTarget>().movement, 1);
    QVERIFY(newLot->isVisible());
    QCOMPARE(number->text(), QStringLiteral("56"));
    QVERIFY(m_messages.shown().isEmpty());
}

// Two reasons to refuse: a text that is not a whole number, and a number that company 1 already
// has. Each has its own message.
void NewLotScreensTest::refusedNumberKeepsTheScreen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "1,5"
                                  << "Próximo Nº Lote não é valido.";
    QTest::newRow("the company has it") << "7"
                                        << "Lote Solicitado já existe. Processo cancelado.";
}

// The screen proposes a fresh number when it becomes active again, which is what returning from a
// message could look like. The refused text must survive that. The count of 4 is that of the
// debits in kLots, so nothing was created.
void NewLotScreensTest::refusedNumberKeepsTheScreen()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const auto screen = open(ScreenRequest(ScreenNames::Tipo_Selecao));
    QApplication::setActiveWindow(screen.get());
    auto *number = screen->findChild<QLineEdit *>("ProximoLote");
    number->setText(typed);
    screen->findChild<QPushButton *>("Ok")->setFocus();
    QTest::keyClick(screen.get(), Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{message});
    QVERIFY(screen->isVisible());
    // The refused number stays for correcting; no fresh proposal replaces it.
    QCOMPARE(number->text(), typed);
    QVERIFY(m_screens.requests().isEmpty());
    QCOMPARE(stored("SELECT COUNT(*) FROM ZEL_Remessas"), QStringLiteral("4"));
}

// Each row breaks a different step by dropping the table it reads: finding a number for an empty
// box, asking whether a typed number is taken, and reading the clients once the number has been
// accepted.
void NewLotScreensTest::databaseFailureRefusesTheLot_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("typed");
    QTest::newRow("blank: no proposal") << "ZEL_Remessas"
                                        << "";
    QTest::newRow("typed: is it taken") << "ZEL_Remessas"
                                        << "12";
    QTest::newRow("all clients: generation") << "ZEL_Clientes"
                                             << "12";
}

// The engine's text alone is shown, and the number stays for another try.
void NewLotScreensTest::databaseFailureRefusesTheLot()
{
    // Works on NewLot directly, without its screen. The number is a variable, so it can be
    // compared after the call with what was typed: a failed confirm must not leave a number of its
    // own in it.
    QFETCH(QString, dropped);
    QFETCH(QString, typed);
    m_folder->sql(QStringLiteral("DROP TABLE ") + dropped);
    QString number = typed;
    const NewLot::Outcome outcome = NewLot(*m_context).confirm(number, NewLot::Selection::AllClients, 0, {});
    QCOMPARE(outcome, NewLot::Outcome::Refused);
    QCOMPARE(number, typed);
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown()[0].title, QStringLiteral("ZEL"));
    QCOMPARE(m_messages.shown()[0].icon, MessageIcon::None);
    // The first part is SQLite's wording for a missing table. Finding the dropped name behind it
    // shows that the engine's text reaches the user.
    QVERIFY2(m_messages.shown()[0].text.contains(QStringLiteral("no such table: ") + dropped),
             qPrintable(m_messages.shown()[0].text));
    QVERIFY(m_screens.requests().isEmpty());
}

// The progress runs pending events: a second F10, Esc, the close box and a
// click on "&Cancela" arrive meanwhile and are all dropped.
void NewLotScreensTest::noInputWhileGenerating()
{
    const auto screen = open(ScreenRequest(ScreenNames::Tipo_Selecao));
    auto *cancel = screen->findChild<QPushButton *>("Sair");
    bool stayed = false;
    // The zero timer is queued before the F10 that generates, so it fires when the progress runs
    // pending events, in the middle of the generation. If that never happened, stayed would remain
    // false and the test would fail. The screen is the timer's context, so the lambda cannot run
    // once the screen is destroyed.
    QTimer::singleShot(0, screen.get(), [&] {
        QTest::keyClick(screen.get(), Qt::Key_F10);
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        QTest::mouseClick(cancel, Qt::LeftButton);
        // close() returns false when the dialog refuses it. It comes last, after the keys and the
        // click, so isVisible() covers all of them.
        stayed = !screen->close() && screen->isVisible();
    });
    QTest::keyClick(screen.get(), Qt::Key_F10);
    QVERIFY(stayed);
    // A second F10 that got through would have made a second request. The three debits of lot 8
    // are one for each client, so nothing was generated twice.
    QCOMPARE(m_screens.requests().size(), 1);
    QCOMPARE(stored("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_NSA_Rem = 8"), QStringLiteral("3"));
    QCOMPARE(screen->result(), int(QDialog::Accepted));

    // Once the generation is over, the screens take input again.
    const auto next = open(ScreenRequest(ScreenNames::Tipo_Selecao));
    QTest::keyClick(next.get(), Qt::Key_Escape);
    QVERIFY(!next->isVisible());
}

// "Gerando... Reg: i de n" with i from 1; nothing before the first row is written.
void NewLotScreensTest::progressTextCountsTheRowsWritten()
{
    // The label is declared first and so outlives the object that was given its address. That
    // object is called like a function, with the rows written so far and the number of rows in
    // all.
    QLabel label;
    GenerationProgress shown(&label);
    shown(0, 3);
    QCOMPARE(label.text(), QString());
    shown(3, 3);
    QCOMPARE(label.text(), QStringLiteral("Gerando... Reg: 3 de 3"));
}

// BIA has no mark at all, and the first click must treat that as not marked and store SIM. The
// second click stores NAO rather than going back to NULL. Grid and database are both checked after
// each click, since the grid must show the change at once.
void NewLotScreensTest::selectionClickTurnsTheMarkOver()
{
    const auto screen = openSelection();
    QCOMPARE(screen->windowTitle(), QStringLiteral("SELECIONA CLIENTES"));
    QCOMPARE(screen->findChild<QLineEdit *>("Total")->text(), QStringLiteral("3 "));
    QCOMPARE(
        screen->findChild<QLabel *>("Hint")->text(),
        QStringLiteral("Clique sobre o título da coluna para Ordena-la.\nClique na linha para selecionar o cliente."));
    QCOMPARE(screen->findChild<QPushButton *>("Sair")->text(), QStringLiteral("Sai&r\r\n< Esc >"));
    auto *grid = screen->findChild<QTableView *>("Grid");
    const QModelIndex bia = grid->model()->index(1, 3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(bia).center());
    QCOMPARE(grid->model()->index(1, 3).data().toString(), QStringLiteral("SIM"));
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(stored("SELECT CL_Selecionado FROM ZEL_Clientes WHERE CL_Nome = 'BIA'"), QStringLiteral("SIM"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(bia).center());
    QCOMPARE(grid->model()->index(1, 3).data().toString(), QStringLiteral("NAO"));
    QCOMPARE(stored("SELECT CL_Selecionado FROM ZEL_Clientes WHERE CL_Nome = 'BIA'"), QStringLiteral("NAO"));
}

// Space marks as a click does, a double click marks once, and the box
// "Selecionados:" counts the marks as they change.
void NewLotScreensTest::selectionByKeyboardAndDoubleClick()
{
    const auto screen = openSelection();
    auto *grid = screen->findChild<QTableView *>("Grid");
    auto *marked = screen->findChild<QLineEdit *>("Selecionados");
    QCOMPARE(marked->text(), QStringLiteral("1 "));
    // ANA is the one client marked in kLots, so the count goes 1, then 2 with BIA, 3 with CAIO,
    // and 2 again when a second Space on CAIO takes the mark off. The cursor must stay on the row
    // it marked, or the next Down would miss CAIO.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(stored("SELECT CL_Selecionado FROM ZEL_Clientes WHERE CL_Nome = 'BIA'"), QStringLiteral("SIM"));
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(marked->text(), QStringLiteral("2 "));
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(marked->text(), QStringLiteral("3 "));
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(stored("SELECT CL_Selecionado FROM ZEL_Clientes WHERE CL_Nome = 'CAIO'"), QStringLiteral("NAO"));
    QCOMPARE(marked->text(), QStringLiteral("2 "));

    // As the window system gives it: press, release, press, double click, release.
    const QPoint caio = grid->viewport()->mapTo(screen.get(), grid->visualRect(grid->model()->index(2, 3)).center());
    QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {}, caio);
    QCOMPARE(stored("SELECT CL_Selecionado FROM ZEL_Clientes WHERE CL_Nome = 'CAIO'"), QStringLiteral("SIM"));
    QCOMPARE(marked->text(), QStringLiteral("3 "));
    screen->findChild<QPushButton *>("NaoTodos")->click();
    QCOMPARE(marked->text(), QStringLiteral("0 "));
}

// Marks go through both buttons, starting from three different states: SIM, NULL and NAO. The grid
// has to show the new mark as well as the database, and the box with the number of clients does
// not depend on the marks.
void NewLotScreensTest::selectionMarksEveryClient()
{
    const auto screen = openSelection();
    auto *grid = screen->findChild<QTableView *>("Grid");
    screen->findChild<QPushButton *>("NaoTodos")->click();
    QCOMPARE(marks(), (QStringList{"NAO", "NAO", "NAO"}));
    QCOMPARE(grid->model()->index(0, 3).data().toString(), QStringLiteral("NAO"));
    screen->findChild<QPushButton *>("SimTodos")->click();
    QCOMPARE(marks(), (QStringList{"SIM", "SIM", "SIM"}));
    QCOMPARE(grid->model()->index(2, 3).data().toString(), QStringLiteral("SIM"));
    QCOMPARE(screen->findChild<QLineEdit *>("Total")->text(), QStringLiteral("3 "));
    QVERIFY(m_messages.shown().isEmpty());
}

// The one row expected after Yes is ANA, the only client marked in kLots. With none marked, Yes
// creates nothing and the screen stays, so that clients can still be chosen.
void NewLotScreensTest::leavingTheSelection_data()
{
    QTest::addColumn<bool>("anyMarked");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("rows");
    QTest::newRow("No: nothing created") << true << false << true << 0;
    QTest::newRow("Yes: the marked clients") << true << true << true << 1;
    QTest::newRow("Yes with none marked: stays") << false << true << false << 0;
}

void NewLotScreensTest::leavingTheSelection()
{
    QFETCH(bool, anyMarked);
    QFETCH(bool, create);
    QFETCH(bool, closes);
    QFETCH(int, rows);
    // Takes ANA's mark away before the screen opens, so the screen reads the list without any
    // mark.
    if (!anyMarked)
        m_folder->sql("UPDATE ZEL_Clientes SET CL_Selecionado = 'NAO'");
    showOpenedLots();
    const auto screen = openSelection();
    m_messages.setNextAnswer(create ? Answer::Yes : Answer::No);
    QTest::keyClick(screen->findChild<QTableView *>("Grid"), Qt::Key_Escape);
    // Leaving asks the question in every case. The second text is expected just when the lot is
    // wanted and there is nobody to put in it.
    QStringList texts{ClientSelection::kCreateQuestion};
    if (create && !anyMarked)
        texts << LotGeneration::kNoClients;
    QCOMPARE(m_messages.texts(), texts);
    // The default answer is No, so a quick Enter on the question does not create a lot.
    QCOMPARE(m_messages.shown().first().defaultAnswer, Answer::No);
    QCOMPARE(screen->isVisible(), !closes);
    QCOMPARE(stored("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_NSA_Rem = 9"), QString::number(rows));
    QCOMPARE(m_openedTitles.size(), rows > 0 ? 1 : 0);
    // The total in the progress text counts the marked clients, not the three in the table.
    if (rows > 0)
        QCOMPARE(screen->findChild<QLabel *>("Progresso")->text(), QStringLiteral("Gerando... Reg: 1 de 1"));
}

// The last column says whether the separate "Consultar" button is offered. It is there in the
// remittance mode alone, where a user may want to look at a lot before sending it; in the first
// mode the main button already consults.
void NewLotScreensTest::registerCaptionsAndKeysPerMode_data()
{
    QTest::addColumn<LotRegisterMode>("mode");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("consult");
    QTest::newRow("1 consult") << LotRegisterMode::Consult << "&Consultar\r\n< F10 >" << false;
    QTest::newRow("2 delete") << LotRegisterMode::Delete << "&Excluir\r\n< F10 >" << false;
    QTest::newRow("3 repeat") << LotRegisterMode::Repeat << "&Gerar\r\n< F10 >" << false;
    QTest::newRow("4 remittance") << LotRegisterMode::Remittance << "&Gerar\r\n< F10 >" << true;
}

void NewLotScreensTest::registerCaptionsAndKeysPerMode()
{
    QFETCH(LotRegisterMode, mode);
    QFETCH(QString, action);
    QFETCH(bool, consult);
    const auto screen = openRegister(mode);
    QCOMPARE(screen->windowTitle(), QStringLiteral("REGISTRO DE LOTES"));
    QCOMPARE(screen->findChild<QPushButton *>("Acao")->text(), action);
    QCOMPARE(screen->findChild<QPushButton *>("Sair")->text(), QStringLiteral("&Cancela\r\n< Esc >"));
    auto *consultButton = screen->findChild<QPushButton *>("Consultar");
    QCOMPARE(consultButton->isVisible(), consult);
    QCOMPARE(consultButton->text(), QStringLiteral("&Consultar\r\n< F11 >"));
    // The key follows the button: where the button is hidden, F11 must do nothing, not even show a
    // message. Where it works, it opens lot 7 from the current row, not lot 9 from the register's
    // own target.
    QTest::keyClick(screen->findChild<QTableView *>("Grid"), Qt::Key_F11);
    QCOMPARE(m_screens.requests().size(), consult ? 1 : 0);
    if (consult) {
        QCOMPARE(m_screens.requests().first().screen, ScreenNames::Lista_Lote);
        QCOMPARE(m_screens.requests().first().argumentAs<LotTarget>().lot, 7);
    }
    QVERIFY(m_messages.shown().isEmpty());
    QTest::keyClick(screen->findChild<QTableView *>("Grid"), Qt::Key_Escape);
    QVERIFY(!screen->isVisible());
}

// The list has one row for each lot and creation date. Lot 7 of company 1 was created on two days
// and takes two rows, lot 5 takes one, and company 2's lot 7 is left out, which makes three.
void NewLotScreensTest::registerListsTheCompanyLotsUnsorted()
{
    const auto screen = openRegister(LotRegisterMode::Consult);
    auto *grid = screen->findChild<QTableView *>("Grid");
    QCOMPARE(grid->model()->rowCount(), 3);
    QStringList shown;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        if (!grid->horizontalHeader()->isSectionHidden(column))
            shown << grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(shown, (QStringList{"Nr. do Lote", "Data de Geração", "Tipo", "Total"}));
    // Scaled as in the lot screen: at 96 dots per inch 2300 * 96 / 1440 gives 153 pixels, the
    // fraction cut off.
    QCOMPARE(grid->horizontalHeader()->sectionSize(1), 2300 * screen->logicalDpiX() / 1440);
    QCOMPARE(grid->model()->index(2, 0).data().toString(), QStringLiteral("000005"));
    // The order is fixed here, so the titles do not take clicks; the arrow over the first column
    // merely tells what the order is.
    QVERIFY(!grid->horizontalHeader()->sectionsClickable());
    // The highest lot first, as the title of its column shows.
    QCOMPARE(grid->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(screen->findChild<QLabel *>("Hint")->text(),
             QStringLiteral(" Tipo 0 - Débito normal ; 1 - Cancelamento."));
    QVERIFY(!screen->findChild<QLineEdit *>("Total"));
}

// The cursor is on the first row, lot 7 as created on 30/12/2026. Deleting goes by lot, date and
// company, so of the three stored debits numbered 7 two remain: company 1's from the following day
// and company 2's. The list goes from three rows to two, and the screen stays open for more.
void NewLotScreensTest::registerDeletesAndShowsWhatIsLeft()
{
    const auto screen = openRegister(LotRegisterMode::Delete);
    auto *grid = screen->findChild<QTableView *>("Grid");
    m_messages.setNextAnswer(Answer::Yes);
    QTest::keyClick(grid, Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{"Confirma a exclusão do lote: 000007"});
    QVERIFY(screen->isVisible());
    QTRY_COMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(stored("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_NSA_Rem = 7"), QStringLiteral("2"));
}

// The pickup copy, in whatever letter case, keeps the lot and its files.
void NewLotScreensTest::registerKeepsALotWhoseRemittanceWaits()
{
    // Neither spelling is the one the writer uses. The second file is the company's own copy,
    // which a deletion must not take away while the lot is locked.
    m_folder->write("EDI/Remessa/daab0007.TXT", "A\r\n");
    m_folder->write("Remessas/CV000123/DAAB0007.txt", "A\r\n");
    const auto screen = openRegister(LotRegisterMode::Delete);
    QTest::keyClick(screen->findChild<QTableView *>("Grid"), Qt::Key_F10);
    // The lock is looked at before anything is asked: the notice is the single message, there is
    // no question, and so no answer is queued.
    QCOMPARE(m_messages.texts(), QStringList{LotRegister::kLocked});
    QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
    QCOMPARE(stored("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Emp = 1 AND RM_NSA_Rem = 7"), QStringLiteral("2"));
    QVERIFY(QFileInfo::exists(m_folder->file("Remessas/CV000123/DAAB0007.txt")));
}

// The row is where the cursor starts: 0 and 1 are lot 7 of 30/12 and of 31/12/2026, and 2 is lot
// 5. The expected text is lot and date together, because the number alone would not tell the two
// rows of lot 7 apart. When row 1 is deleted, lot 5 moves up into its place.
void NewLotScreensTest::registerCursorStaysOnTheLotActedOn_data()
{
    QTest::addColumn<LotRegisterMode>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("after");
    const QString lot5 = QStringLiteral("000005 01/12/2026");
    QTest::newRow("back from Consultar") << LotRegisterMode::Consult << int(Qt::Key_F10) << 2 << QList<Answer>{}
                                         << lot5;
    QTest::newRow("Enter consults") << LotRegisterMode::Consult << int(Qt::Key_Return) << 2 << QList<Answer>{} << lot5;
    QTest::newRow("deletion answered No")
        << LotRegisterMode::Delete << int(Qt::Key_F10) << 2 << QList<Answer>{Answer::No} << lot5;
    QTest::newRow("deleted: the row in its place")
        << LotRegisterMode::Delete << int(Qt::Key_F10) << 1 << QList<Answer>{Answer::Yes} << lot5;
    QTest::newRow("Gerar answered No") << LotRegisterMode::Remittance << int(Qt::Key_F10) << 1
                                       << QList<Answer>{Answer::No} << "000007 31/12/2026";
    QTest::newRow("back from F11") << LotRegisterMode::Remittance << int(Qt::Key_F11) << 2 << QList<Answer>{} << lot5;
}

// The lot screen opened meanwhile adds a lot above: the cursor follows the lot, not its place.
void NewLotScreensTest::registerCursorStaysOnTheLotActedOn()
{
    QFETCH(LotRegisterMode, mode);
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(QList<Answer>, answers);
    QFETCH(QString, after);
    // Runs when a lot screen is requested. The new lot 8 sorts above the others, so lot 5 moves
    // from row 2 to row 3; a cursor put back by row number would end on lot 7.
    m_screens.setAction([this](const ScreenRequest &) {
        m_folder->sql("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento, "
                      "RM_Dta_Criacao) VALUES (1, 8, '1.000.009', 0, '2026-12-31')");
        return true;
    });
    const auto screen = openRegister(mode);
    auto *grid = screen->findChild<QTableView *>("Grid");
    grid->setCurrentIndex(grid->model()->index(row, 0));
    for (const Answer answer : answers)
        m_messages.setNextAnswer(answer);
    QTest::keyClick(grid, Qt::Key(key));
    // Lets the pending events run, so that a reload queued by the return to the register is done
    // before the cursor is read.
    QCoreApplication::processEvents();
    const int current = grid->currentIndex().row();
    QCOMPARE(grid->model()->index(current, 0).data().toString() + u' '
                 + grid->model()->index(current, 1).data().toString(),
             after);
    // The rows with an answer ask a question and open no screen; those without one open exactly
    // one lot screen.
    QCOMPARE(m_screens.requests().size(), answers.isEmpty() ? 1 : 0);
}

// The source is lot 5 in row 2, with one debit of ANA. Yes keeps the old values, so the new debit
// has value 1, while its movement is 1 from the register's target although the source has 0. The
// number 9 comes from the target too.
void NewLotScreensTest::registerRepeatsALot()
{
    showOpenedLots();
    const auto screen = openRegister(LotRegisterMode::Repeat);
    auto *grid = screen->findChild<QTableView *>("Grid");
    grid->setCurrentIndex(grid->model()->index(2, 0));
    m_messages.setNextAnswer(Answer::Yes);
    QTest::keyClick(grid, Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{LotGeneration::kRepeatValues});
    QCOMPARE(m_openedTitles, QStringList{"LOTE = 000009 CRIADO EM: 31/12/2026 ÀS 10:00:00"});
    QVERIFY(!screen->isVisible());
    // Only the client sources show a progress text.
    for (const auto *label : screen->findChildren<QLabel *>())
        QVERIFY2(!label->text().startsWith(QStringLiteral("Gerando")), qPrintable(label->text()));
    QCOMPARE(m_folder->rows("SELECT RM_Cta_Corrente, RM_Cod_Movimento, RM_Vlr_Debito FROM ZEL_Remessas"
                            " WHERE RM_NSA_Rem = 9"),
             QStringList{"1.000.009|1|1"});
}

// The question has three ways out, and Cancel is not the same as No: it gives up the repetition
// altogether. The register stays open, and no debit with number 9 may exist.
void NewLotScreensTest::escOnTheRepeatQuestionCreatesNothing()
{
    const auto screen = openRegister(LotRegisterMode::Repeat);
    m_messages.setNextAnswer(Answer::Cancel);
    QTest::keyClick(screen->findChild<QTableView *>("Grid"), Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{LotGeneration::kRepeatValues});
    QVERIFY(m_messages.shown().first().escapeCancels);
    QVERIFY(screen->isVisible());
    QVERIFY(m_screens.requests().isEmpty());
    QCOMPARE(stored("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_NSA_Rem = 9"), QStringLiteral("0"));
}

// From the register in mode 4 the lot's remittance goes to the pickup
// folder; the lot then opens locked.
void NewLotScreensTest::registerSendsTheRemittanceAndTheLotIsLocked()
{
    QStringList disabled;
    // Opens the requested lot for real and notes which buttons are disabled. The names are
    // collected here because the screen is destroyed when the action returns.
    m_screens.setAction([&](const ScreenRequest &request) {
        const auto lot = open(request);
        for (auto *button : lot->findChildren<QPushButton *>()) {
            if (!button->isEnabled())
                disabled << button->objectName();
        }
        return true;
    });
    const auto screen = openRegister(LotRegisterMode::Remittance);
    auto *grid = screen->findChild<QTableView *>("Grid");
    m_messages.setNextAnswer(Answer::Yes);
    QTest::keyClick(grid, Qt::Key_F10);
    // The confirmation comes first, and a second message follows once the remittance has been
    // handled. The register remains open, so the same row can be consulted with F11 straight away.
    QCOMPARE(m_messages.texts().size(), 2);
    QCOMPARE(m_messages.texts().first(), RemittanceGenerationTexts::kConfirmQuestion);
    QVERIFY(QFileInfo::exists(m_folder->file("EDI/Remessa/DAAB0007.Txt")));
    QVERIFY(screen->isVisible());
    QTest::keyClick(grid, Qt::Key_F11);
    // Sorted because the buttons are found in the order of the widget tree, which the check should
    // not depend on.
    disabled.sort();
    QCOMPARE(disabled, (QStringList{"Editar", "ExcluirCliente", "IncluirCliente", "ValorUnico", "VencimentoUnico"}));
}

QTEST_MAIN(NewLotScreensTest)
#include "new_lot_screens_test.moc"
