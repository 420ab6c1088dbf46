/*
 * Drives the record viewer Form3Screen through its widgets and checks which record, tabs and field
 * texts it shows. A test writes a file into the fixture's folder, opens the viewer on it and waits
 * until a record is current or a message has been shown. It then moves with step() and reads the
 * outcome back through current(), visibleTabs(), box() and position(). The session has to be open
 * and the file written before the viewer is made, since the viewer works on the session's context
 * and starts reading as it opens.
 */
#include "ProgramScreens.h"
#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "app/screens/ScreenRegistry.h"
#include "database/ImportDatabase.h"
#include "reports/ChosenFile.h"
#include "reports/screens/Form3Screen.h"
#include "support/ActiveWindow.h"
#include "support/Fixtures.h"
#include "support/SessionFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

using namespace zel;

namespace {

// How a test moves: the buttons, the navigator's own arrows or the keys.
enum class Means { Buttons, Navigator, Keys };
// Unscoped because the values serve as numbers: step() puts them into button names and indexes its
// two tables with them. First is 0, so it gives Cmd0 and the first entry of both tables;
// reordering these values means reordering the tables too.
enum Step { First, Previous, Next, Last };

// Hidden tabs still count in count(), so visibility is asked tab by tab. The indexes come out in
// ascending order, which lets a test compare the list with an exact one.
QList<int> visibleTabs(QTabWidget *tabs)
{
    QList<int> visible;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->isTabVisible(tab))
            visible << tab;
    }
    return visible;
}

} // namespace

// Lets addColumn and QFETCH carry a Means in a test table. The macro specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Means)

class Form3ScreenTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private:
    // Shows the viewer and waits for its file to be read: the first record,
    // or the one message that says why there is none.
    std::unique_ptr<Form3Screen> open()
    {
        auto screen =
            std::make_unique<Form3Screen>(*m_context, FilePickerMode::ConsultarRemessa, QStringLiteral("DAAB0007.txt"));
        waitForTheFile(screen.get(), [&] { return screen->current(); });
        return screen;
    }
    // Kept apart from open() because QTRY_VERIFY leaves by a plain return, which a function with a
    // result cannot hold. A negative current() means no record, so a message ends the wait as
    // well; without that, a viewer with nothing to show would use up the whole timeout.
    void waitForTheFile(QDialog *screen, const std::function<qint64()> &current)
    {
        // The window has to be active, or QApplication::focusWidget() would give the later key
        // clicks no target.
        test::showActive(screen);
        QTRY_VERIFY(current() >= 0 || !m_messages.shown().isEmpty());
    }
    void writeRemittance(const QByteArray &bytes)
    {
        m_folder->write(QStringLiteral("Remessas/CV123456/DAAB0007.txt"), bytes);
    }
    static QTabWidget *tabs(QWidget *screen) { return screen->findChild<QTabWidget *>(QStringLiteral("SSTab1")); }
    // The object name is built from tab and field: tab 1, index 6 reads Text1_6. The lookup also
    // finds boxes on hidden tabs, which keepsWhatItShowedBefore() depends on.
    static QString box(QWidget *screen, int tab, int index)
    {
        return screen->findChild<QLineEdit *>(QStringLiteral("Text%1_%2").arg(tab).arg(index))->text();
    }
    static QString position(QWidget *screen)
    {
        return screen->findChild<QLabel *>(QStringLiteral("Data1Caption"))->text();
    }
    static void step(QWidget *screen, Means means, Step step)
    {
        // Both tables follow the order of Step: Next is 2, so it clicks Data1Next or sends Page
        // Down.
        static const char *const arrows[] = {"Data1First", "Data1Previous", "Data1Next", "Data1Last"};
        static const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_Home, QKeyCombination(Qt::Key_PageUp),
                                               QKeyCombination(Qt::Key_PageDown), Qt::CTRL | Qt::Key_End};
        switch (means) {
        case Means::Buttons:
            screen->findChild<QPushButton *>(QStringLiteral("Cmd%1").arg(step))->click();
            break;
        case Means::Navigator:
            screen->findChild<QToolButton *>(QLatin1String(arrows[step]))->click();
            break;
        case Means::Keys:
            // Sent to the widget that has the focus, as real typing would be, and not straight to
            // the viewer.
            QTest::keyClick(QApplication::focusWidget(), keys[step].key(), keys[step].keyboardModifiers());
            break;
        }
    }

private slots:
    // The company is set once the session is open. Its agreement number is also the "CV123456"
    // folder that writeRemittance() writes to, so the two have to stay the same.
    void init()
    {
        newFolder();
        openSession();
        m_context->useCompany({.agreement = QStringLiteral("123456")});
    }
    void cleanup() { closeSession(); }

    // A remittance opens on "Header"; each way of moving walks it with only
    // the tab of the record's kind on show, and stays put at either end.
    void walksARemittance_data()
    {
        QTest::addColumn<Means>("means");
        QTest::newRow("buttons") << Means::Buttons;
        QTest::newRow("navigator") << Means::Navigator;
        QTest::newRow("keys") << Means::Keys;
    }
    void walksARemittance()
    {
        QFETCH(Means, means);
        writeRemittance(test::fixtureBytes(QStringLiteral("DAAB0007.txt")));
        const auto screen = open();
        const QString folder = m_folder->file(QStringLiteral("Remessas/CV123456/"));
        QCOMPARE(screen->findChild<QLabel *>(QStringLiteral("lblArquivo"))->text(),
                 u"DAAB0007.txt - "_qs + folder + u"DAAB0007.txt"_qs);
        // current() counts from 0 and the caption from 1: record 0 is "Registro 1 de 6".
        QCOMPARE(screen->current(), qint64(0));
        QCOMPARE(visibleTabs(tabs(screen.get())), QList<int>{0});
        QCOMPARE(box(screen.get(), 0, 6), u"15/03/2024"_qs);
        QCOMPARE(position(screen.get()), u"Registro 1 de 6"_qs);

        // Each row is a move with the record and tab expected after it, starting from record 0.
        // Last reaches 5, the last of six, and Next stays there; Previous goes to 4, First to 0,
        // and Previous stays at 0.
        const struct {
            Step step;
            qint64 current;
            int tab;
        } walk[] = {{Next, 1, 1},  {Last, 5, 2},     {Next, 5, 2}, {Previous, 4, 1},
                    {First, 0, 0}, {Previous, 0, 0}, {Next, 1, 1}};
        for (const auto &[move, current, tab] : walk) {
            step(screen.get(), means, move);
            QCOMPARE(screen->current(), current);
            QCOMPARE(visibleTabs(tabs(screen.get())), QList<int>{tab});
            QCOMPARE(tabs(screen.get())->currentIndex(), tab);
        }
        // The walk ends on record 1, so this box must show that record's value again after record
        // 4 was shown on the same tab.
        QCOMPARE(box(screen.get(), 1, 6), u"0,05"_qs);
        QCOMPARE(position(screen.get()), u"Registro 2 de 6"_qs);
    }

    // A line of no known kind leaves the record before it on show; a hidden
    // tab keeps the values of the last record of its kind.
    void keepsWhatItShowedBefore()
    {
        // Four lines: "A" belongs to tab 0, "D" to none, "E" to tab 1 and "Z" to tab 2. What
        // follows "A1" is the text expected in box 2 of tab 0.
        writeRemittance("A1123\r\nD000\r\nECLI-1\r\nZ000004\r\n");
        const auto screen = open();
        step(screen.get(), Means::Buttons, Next);
        QCOMPARE(screen->current(), qint64(1));
        QCOMPARE(position(screen.get()), u"Registro 2 de 4"_qs);
        QCOMPARE(visibleTabs(tabs(screen.get())), QList<int>{0});
        QCOMPARE(box(screen.get(), 0, 2), u"123"_qs);
        step(screen.get(), Means::Buttons, Next);
        step(screen.get(), Means::Buttons, Next);
        QCOMPARE(visibleTabs(tabs(screen.get())), QList<int>{2});
        QCOMPARE(box(screen.get(), 2, 1), u"000004"_qs);
        // Tabs 1 and 0 are hidden by now, yet their boxes must still hold what the third and the
        // first line put there.
        QCOMPARE(box(screen.get(), 1, 1), u"CLI-1"_qs);
        QCOMPARE(box(screen.get(), 0, 2), u"123"_qs);
    }

    // Without Import.Mdb the viewer says so and stays open with its six
    // tabs empty; its arrows move nowhere.
    void staysEmptyWithoutTheImportDatabase()
    {
        writeRemittance("A1123\r\n");
        // Removed after init() has opened the session and before the viewer opens, so it is the
        // viewer that meets the missing file.
        QVERIFY(QFile::remove(m_folder->file(ImportDatabase::kFileName)));
        const auto screen = open();
        QCOMPARE(m_messages.texts(), QStringList{ImportDatabase::kMissing});
        m_messages.clear();
        QVERIFY(screen->isVisible());
        // The parentheses keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(visibleTabs(tabs(screen.get())), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(box(screen.get(), 0, 2), QString());
        step(screen.get(), Means::Buttons, Next);
        step(screen.get(), Means::Keys, Last);
        // -1 stands for no current record, and neither a button nor a key may move away from it.
        QCOMPARE(screen->current(), qint64(-1));
        QCOMPARE(position(screen.get()), QString());
    }

    void leavesWithEscOrSair_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Sair") << false;
    }
    // Cmd4 follows the four buttons used for moving. Either way out hides the window, but `screen`
    // still owns the object, so its visibility can be asked afterwards.
    void leavesWithEscOrSair()
    {
        QFETCH(bool, escape);
        writeRemittance("A1123\r\n");
        const auto screen = open();
        if (escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            screen->findChild<QPushButton *>(QStringLiteral("Cmd4"))->click();
        QVERIFY(!screen->isVisible());
    }

    // The picker opens the viewer by name with its mode: "2" is a return in
    // the processed files' folder.
    void opensAProcessedReturnByName()
    {
        m_folder->write(QStringLiteral("Ret_Proc/RET0012.Dbt"), "A2\r\nF\r\nB\r\nC\r\n");
        ScreenRegistry registry;
        registerAllScreens(registry);
        registry.setContext(m_context.get());
        // The registry returns a plain QDialog made without a parent, so the pointer here has to
        // own it; current() then needs a cast to Form3Screen.
        const std::unique_ptr<QDialog> screen(
            registry.create(ScreenRequest::carrying(ScreenNames::Form3, ChosenFile{QStringLiteral("RET0012.Dbt")},
                                                    FilePickerMode::ConsultarRetorno),
                            nullptr));
        waitForTheFile(screen.get(), [&] { return static_cast<Form3Screen *>(screen.get())->current(); });
        QCOMPARE(screen->windowTitle(), u"Consulta Arquivo"_qs);
        QCOMPARE(screen->findChild<QLabel *>(QStringLiteral("lblArquivo"))->text(),
                 u"RET0012.Dbt - "_qs + m_folder->file(QStringLiteral("Ret_Proc/RET0012.Dbt")));
        // "A2" is the current record after opening, so three steps forward reach "F", "B" and "C",
        // shown on tabs 3, 4 and 5.
        for (const int tab : {3, 4, 5}) {
            step(screen.get(), Means::Buttons, Next);
            QCOMPARE(visibleTabs(tabs(screen.get())), QList<int>{tab});
        }
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it for its
// slots to be found.
QTEST_MAIN(Form3ScreenTest)
#include "form3_screen_test.moc"
