/*
 * Drives the main menu window with real key, mouse and activation events and checks which screens
 * it asks for, what its status bar shows and when it closes. The opener records requests instead
 * of showing screens, and an action set on it can play the user's part while a screen would be
 * open. Tests of the tree use the menu made in init(), which has no start-up object; those of the
 * start-up and the activation checks use StartingMenu, with a program folder and database of its
 * own. Activation work is queued, so it happens only when a test calls processEvents().
 */
#include "app/AppContext.h"
#include "app/Startup.h"
#include "app/screens/Menu.h"
#include "database/Database.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScreenModeName.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using namespace zel;
using test::RecordingScreenOpener;
using test::ScriptedMessages;
using test::TestProgramFolder;

namespace {

// A menu with its start-up over a fresh program folder, both start-up
// questions (compaction, first run) scripted to be answered No.
struct StartingMenu {
    // Builds the members in the order they are declared: the context needs the folder's path, the
    // start-up needs the context, and the menu needs both. Destruction runs the other way, so the
    // menu goes before what it refers to.
    StartingMenu(ScriptedMessages &messages, ScreenOpener &screens, const Clock &clock)
        : context(messages, screens, clock, folder.path())
        , startup(context)
        , menu(context, &startup)
    {
        // Fixes the short date format, such as 31/12/2026, so that the start-up does not depend on
        // the regional settings of the machine.
        startup.setShortDateText([](const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); });
        // Answers are used in the order they are queued. Both must be in place before menu.load(),
        // which asks the questions.
        messages.setNextAnswer(Answer::No); // no compaction
        messages.setNextAnswer(Answer::No); // first run: go on
    }

    TestProgramFolder folder;
    AppContext context;
    Startup startup;
    Menu menu;
};

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void treeAndStatusBar();
    void keys_data();
    void keys();
    void clickRunsTheNode();
    void sairShowsTheClosingScreenThenCloses();
    void activationShowsTheCompanyInUse();
    void theCompanyChosenShowsBeforeTheParametersScreen_data();
    void theCompanyChosenShowsBeforeTheParametersScreen();
    void startupThenActivationThenShutdown();
    void screensThatDidNotOpenBringNoNewPass();
    void failedProbeIsNotRepeatedByWindowActivation();
    void picturesOfTheProgramFolder_data();
    void picturesOfTheProgramFolder();

private:
    // Finds a node by its exact text at any depth; gives null when there is none.
    QTreeWidgetItem *node(const QString &text) const;
    // The recorded requests as "screen|mode", without titles or captions. A request without a mode
    // ends in the bar, as in "Parametros|".
    QStringList requested() const;

    ScriptedMessages m_messages;
    RecordingScreenOpener m_screens;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 31), QTime(10, 0))};
    // Keeps references to the three members above it, so it must be declared after them. It lives
    // as long as the test object, not a single test, which is why init() puts its state back.
    AppContext m_context{m_messages, m_screens, m_clock, QStringLiteral(ZEL_FIXTURES_DIR)};
    std::unique_ptr<Menu> m_menu;
    QTreeWidget *m_tree = nullptr;
};

void MenuTest::init()
{
    // The context, messages and opener are shared by all the tests, so requests, messages, the
    // company in use and the parameters flag of the previous test are cleared before a new menu is
    // made.
    m_screens.clear();
    m_messages.clear();
    m_context.useCompany({});
    m_context.setParametersInvalid(false);
    m_menu = std::make_unique<Menu>(m_context);
    QVERIFY(m_menu->load());
    m_menu->show();
    // Mouse clicks need a laid-out window, so the test waits until the window system has shown it.
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    m_tree = m_menu->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
    QVERIFY(m_tree);
    m_tree->setFocus();
}

void MenuTest::cleanup()
{
    m_menu.reset();
    m_messages.verify();
}

QTreeWidgetItem *MenuTest::node(const QString &text) const
{
    // Without MatchRecursive only top-level nodes would be searched. The exact match keeps
    // "Remessa" apart from "Gerar Remessa".
    const QList<QTreeWidgetItem *> found = m_tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

QStringList MenuTest::requested() const
{
    QStringList screens;
    for (const ScreenRequest &request : m_screens.requests())
        screens << request.screen + u'|' + test::screenModeName(request.mode);
    return screens;
}

void MenuTest::treeAndStatusBar()
{
    QStringList texts;
    // The iterator visits a parent before its children, which is the order of the positions. The
    // dash marks any node with a parent, whatever its depth, so "Remessa" under "Consultar
    // Arquivo" looks like its uncle nodes; the parent test further down settles that.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        texts << ((*it)->parent() ? QStringLiteral("-") : QString()) + (*it)->text(0);
    QCOMPARE(texts,
             QStringList({"Empresa",
                          "Cadastrar",
                          "-Clientes",
                          "Lote de Dados",
                          "-Criar Novo Lote",
                          "-Consultar lote Existente",
                          "-Excluir um Lote",
                          "Arquivos",
                          "-Gerar Remessa",
                          "-Processar Retorno",
                          "-Consultar Arquivo",
                          "-Remessa",
                          "-Retorno",
                          "Relatório",
                          "-Borderô de Remessa",
                          "-Crítica de Retorno",
                          "-Clientes Cadastrados",
                          "-Totais de Remessas por Cliente",
                          "-Reimpressão da Crítica de Retorno",
                          "Importar Clientes",
                          "EDI Velantis",
                          "Parâmetros",
                          "Sair"}));
    QCOMPARE(node("Remessa")->parent()->text(0), QStringLiteral("Consultar Arquivo"));
    // The menu starts with nothing selected, so a key pressed before a choice must run no command.
    QVERIFY(m_tree->selectedItems().isEmpty());
    QCOMPARE(m_menu->windowTitle(), QStringLiteral("DÉBITO AUTOMÁTICO"));
    QCOMPARE(m_menu->findChild<QLabel *>(QStringLiteral("Panel1"))->text(), QStringLiteral("ZEL ( Versão 1.0.0 )"));
    // The text shown while no company is in use.
    QCOMPARE(m_menu->findChild<QLabel *>(QStringLiteral("Panel2"))->text(), QStringLiteral("VELANTIS"));
}

void MenuTest::keys_data()
{
    QTest::addColumn<QString>("selected"); // empty: no node selected
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("selectedAfter");

    QTest::newRow("letter") << "Parâmetros" << int(Qt::Key_X) << "Parametros|"
                            << "Parâmetros";
    // The selected node is at position 6 and the key is 7: a digit runs the selected node, like
    // any letter, and does not pick a node by number.
    QTest::newRow("digit") << "Consultar lote Existente" << int(Qt::Key_7) << "Lista_Reg_Lote|LotRegisterMode::Consult"
                           << "Consultar lote Existente";
    QTest::newRow("Enter") << "Excluir um Lote" << int(Qt::Key_Return) << "Lista_Reg_Lote|LotRegisterMode::Delete"
                           << "Excluir um Lote";
    // Esc runs the selected node too; it does not close the menu.
    QTest::newRow("Esc") << "Empresa" << int(Qt::Key_Escape) << "Lista_Empresas|"
                         << "Empresa";
    // Arrows must stay free for moving through the tree. From "Empresa" the selection goes to
    // "Cadastrar" and nothing opens.
    QTest::newRow("arrow only moves") << "Empresa" << int(Qt::Key_Down) << ""
                                      << "Cadastrar";
    QTest::newRow("group node") << "Relatório" << int(Qt::Key_A) << ""
                                << "Relatório";
    QTest::newRow("nothing selected") << "" << int(Qt::Key_X) << ""
                                      << "";
}

void MenuTest::keys()
{
    QFETCH(QString, selected);
    QFETCH(int, key);
    QFETCH(QString, request);
    QFETCH(QString, selectedAfter);
    // Makes the node current, which also selects it; this alone must not run its command, or the
    // request list would hold one entry too many.
    if (!selected.isEmpty())
        m_tree->setCurrentItem(node(selected));

    QTest::keyClick(m_tree, Qt::Key(key));

    QCOMPARE(requested(), request.isEmpty() ? QStringList() : QStringList{request});
    const QList<QTreeWidgetItem *> now = m_tree->selectedItems();
    QCOMPARE(now.isEmpty() ? QString() : now.first()->text(0), selectedAfter);
}

void MenuTest::clickRunsTheNode()
{
    QTreeWidgetItem *item = node("Importar Clientes");
    // Brings the item into view first, as the click below needs a point that is visible.
    m_tree->scrollToItem(item);
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the tree widget around it.
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, m_tree->visualItemRect(item).center());
    QCOMPARE(requested(), QStringList{"Processar_Retorno|ReturnScreenMode::ImportClients"});
}

void MenuTest::sairShowsTheClosingScreenThenCloses()
{
    bool visibleDuringClosingScreen = false;
    // The action runs while the closing screen would be on display, the only moment at which the
    // test can see that the menu is still behind it. Returning true reports that the screen
    // opened.
    m_screens.setAction([&](const ScreenRequest &) {
        visibleDuringClosingScreen = m_menu->isVisible();
        return true;
    });
    m_tree->setCurrentItem(node("Sair"));
    QTest::keyClick(m_tree, Qt::Key_Return);
    // The action refers to a local variable, so it is removed before that variable goes out of
    // scope.
    m_screens.setAction({});

    QCOMPARE(requested(), QStringList{"Tela_Final|"});
    QVERIFY(visibleDuringClosingScreen);
    QVERIFY(!m_menu->isVisible());
}

void MenuTest::activationShowsTheCompanyInUse()
{
    auto *panel = m_menu->findChild<QLabel *>(QStringLiteral("Panel2"));
    m_context.useCompany({.code = 3, .name = QStringLiteral("PADARIA")});
    m_menu->queueActivation();
    // Queuing alone changes nothing; the panel gets the new company when the event loop runs.
    QCOMPARE(panel->text(), QStringLiteral("VELANTIS"));
    QCoreApplication::processEvents();
    QCOMPARE(panel->text(), QStringLiteral("3 - PADARIA"));
}

void MenuTest::theCompanyChosenShowsBeforeTheParametersScreen_data()
{
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("mandatory choice at activation") << false;
    QTest::newRow("menu command Empresa") << true;
}

// An invalid path opens the parameters screen in the same activation in
// which the company is chosen: the status bar already names that company.
void MenuTest::theCompanyChosenShowsBeforeTheParametersScreen()
{
    QFETCH(bool, fromTheMenu);
    StartingMenu starting(m_messages, m_screens, m_clock);
    AppContext &context = starting.context;
    Menu &menu = starting.menu;
    QVERIFY(menu.load());
    auto *panel = menu.findChild<QLabel *>(QStringLiteral("Panel2"));
    context.setParametersInvalid(true);
    if (fromTheMenu) {
        // With a company already in use, activation does not demand a choice. A status bar that
        // was not refreshed would show "1 - ANTIGA" when the parameters screen opens.
        context.useCompany({.code = 1, .name = QStringLiteral("ANTIGA")});
    }
    QString shownWithTheParameters;
    // Plays the user: the companies list chooses company 3, and the parameters screen corrects the
    // paths. The panel is read at the moment that the second screen opens, since a later refresh
    // would hide a wrong order.
    m_screens.setAction([&](const ScreenRequest &request) {
        if (request.screen == QStringLiteral("Lista_Empresas")) {
            context.useCompany({.code = 3, .name = QStringLiteral("PADARIA")});
        } else if (request.screen == QStringLiteral("Parametros")) {
            shownWithTheParameters = panel->text();
            // Clears the flag as a corrected path would; left set, it would give later passes a
            // reason to open the screen again.
            context.setParametersInvalid(false);
        }
        return true;
    });
    if (fromTheMenu) {
        auto *tree = menu.findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
        tree->setCurrentItem(tree->findItems(QStringLiteral("Empresa"), Qt::MatchExactly).value(0));
        menu.Executa_Opcao();
    } else {
        menu.queueActivation();
    }
    // A pass can queue another one, so several rounds are run. The exact list compared below then
    // also shows that neither screen was asked for twice.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    m_screens.setAction({});

    QCOMPARE(requested(),
             (QStringList{fromTheMenu ? "Lista_Empresas|" : "Lista_Empresas|CompanyListMode::MandatoryChoice",
                          "Parametros|"}));
    QCOMPARE(shownWithTheParameters, QStringLiteral("3 - PADARIA"));
    // This menu is never closed, so the session is ended by hand;
    // startupThenActivationThenShutdown() covers closing the menu.
    starting.startup.shutdown();
}

void MenuTest::startupThenActivationThenShutdown()
{
    StartingMenu starting(m_messages, m_screens, m_clock);
    AppContext &context = starting.context;
    Menu &menu = starting.menu;

    QVERIFY(menu.load());
    QCOMPARE(m_messages.shown().size(), 2);
    QCOMPARE(menu.findChild<QLabel *>(QStringLiteral("Panel1"))->text(), Startup::versionText());
    QVERIFY(context.database().isOpen());

    // The menu is not given this widget: only its object name and visibility tell that the
    // parameters screen is already on display.
    QWidget parametersOnDisplay;
    parametersOnDisplay.setObjectName(QStringLiteral("Parametros"));
    for (bool onDisplay : {false, true}) {
        m_screens.clear();
        context.setParametersInvalid(true);
        parametersOnDisplay.setVisible(onDisplay);
        menu.queueActivation();
        // Queued twice on purpose: both must merge into one pass, so the list holds a single
        // request for the companies.
        menu.queueActivation();
        QStringList expected{"Lista_Empresas|CompanyListMode::MandatoryChoice"};
        // The parameters screen is expected only in the first round; in the second it is visible
        // already and must not be opened again.
        if (!onDisplay)
            expected << "Parametros|";
        QCoreApplication::processEvents();
        QCOMPARE(requested(), expected);
    }

    // The companies list closed without a choice: it comes back. Once a
    // company is chosen the checks open nothing more.
    m_screens.clear();
    // No activation is queued by hand here: the pass comes from the one before it, whose list
    // ended without a company.
    QCoreApplication::processEvents();
    QCOMPARE(requested(), QStringList{"Lista_Empresas|CompanyListMode::MandatoryChoice"});
    context.useCompany({.code = 1});
    m_screens.clear();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    // The parameters flag is still set, but the widget named Parametros is still visible, so with
    // a company chosen there is nothing left to open.
    QCOMPARE(requested(), QStringList{});

    menu.show();
    QVERIFY(menu.close());
    // Closing the menu must also end the session, which shows in the main connection no longer
    // being registered.
    QVERIFY(!QSqlDatabase::contains(Database::kMain));
}

// Nothing opened, so nothing closes and makes the main window active again.
void MenuTest::screensThatDidNotOpenBringNoNewPass()
{
    StartingMenu starting(m_messages, m_screens, m_clock);
    QVERIFY(starting.menu.load());
    starting.context.setParametersInvalid(true);
    m_screens.clear();
    // Returning false reports that the screen did not open.
    m_screens.setAction([](const ScreenRequest &) { return false; });
    starting.menu.queueActivation();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    m_screens.setAction({});
    // The refused companies list does not stop the pass: the parameters screen is still tried, and
    // each is asked for once over three rounds.
    QCOMPARE(requested(), (QStringList{"Lista_Empresas|CompanyListMode::MandatoryChoice", "Parametros|"}));
    starting.startup.shutdown();
}

// The probe's message box closing makes the window active again; that must
// not run the checks again, or a lasting failure shows its message forever.
void MenuTest::failedProbeIsNotRepeatedByWindowActivation()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a symbolic link");
#endif
    StartingMenu starting(m_messages, m_screens, m_clock);
    const TestProgramFolder &folder = starting.folder;
    AppContext &context = starting.context;
    Menu &menu = starting.menu;
    QVERIFY(menu.load());
    // With a company in use the mandatory choice does not come up, which leaves the folder probe
    // as the only thing to report.
    context.useCompany({.code = 1});
    // A Remessas that points to itself: creating a folder in it fails with an error of its own.
    QVERIFY(QDir(folder.file("Remessas")).removeRecursively());
    QVERIFY(QFile::link(folder.file("Remessas"), folder.file("Remessas")));
    // Drops the two start-up questions, so that the counts below hold the probe's message alone.
    m_messages.clear();

    menu.queueActivation();
    QCoreApplication::processEvents();
    QCOMPARE(m_messages.texts().size(), 1);
    QVERIFY2(m_messages.texts().first().contains(QStringLiteral(" - ")), qPrintable(m_messages.texts().first()));
    // Imitates the window becoming active after the message box closes. The rounds that follow
    // would show a second message if this event queued the checks again.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&menu, &activation);
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    QCOMPARE(m_messages.texts().size(), 1);
    starting.startup.shutdown();
}

void MenuTest::picturesOfTheProgramFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("present");
    QTest::newRow("cursor and logo") << QStringLiteral(ZEL_FIXTURES_DIR "/../../resources") << true;
    QTest::newRow("neither: standard cursor, no logo") << QStringLiteral(ZEL_FIXTURES_DIR) << false;
}

void MenuTest::picturesOfTheProgramFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, present);
    // Pictures come from the context's program folder, so this test makes its own context and menu
    // for each folder.
    AppContext context(m_messages, m_screens, m_clock, folder);
    Menu menu(context);
    QVERIFY(menu.load());

    const QCursor cursor = menu.findChild<QTreeWidget *>(QStringLiteral("TreeView1"))->cursor();
    QCOMPARE(cursor.shape(), present ? Qt::BitmapCursor : Qt::PointingHandCursor);
    // A hot spot belongs to a bitmap cursor, so it is tested only when the file was loaded.
    if (present)
        QCOMPARE(cursor.hotSpot(), QPoint(7, 1)); // the file's own hot spot
    QCOMPARE(menu.findChild<QLabel *>(QStringLiteral("Banda1"))->pixmap().isNull(), !present);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
