/*
 * Exercises EditarRemessaRetornoScreen as a user would, by showing it, pressing keys and letting
 * the event loop turn, then compares the list, the captions and the messages. The session fixture
 * supplies the shared state: a program folder, a context, scripted answers to messages and a
 * record of the screens asked for. A test sets up files and answers first, since the screen reads
 * its folder when it is shown. The menu test replaces the recording registry with the program's
 * own, so that real windows open and a timer has to close them.
 */
#include "ProgramScreens.h"
#include "app/AppContext.h"
#include "app/MenuCommands.h"
#include "app/ScreenNames.h"
#include "app/screens/ScreenRegistry.h"
#include "reports/screens/EditarRemessaRetornoScreen.h"
#include "support/ReportData.h"
#include "support/SessionFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace zel;

namespace {

// The lookup goes by object name through all descendants and gives null when no button has that
// name; menuCommandsOpenTheirScreens relies on the null to tell a report window apart.
QPushButton *button(QWidget *screen, const char *name)
{
    return screen->findChild<QPushButton *>(QLatin1String(name));
}

QListWidget *list(QWidget *screen)
{
    return screen->findChild<QListWidget *>(QStringLiteral("List1"));
}

// The first 150 characters of a return: its header with number 3.
QByteArray returnHeader()
{
    // The blanks fix the length at 150, and each replace below overwrites as many bytes as it
    // writes, so nothing shifts. Offset 73 counts from zero: the number fills the 74th to the 79th
    // character.
    QByteArray line(150, ' ');
    line.replace(0, 6, "A21234");
    line.replace(73, 6, "000003");
    return line + "\r\n";
}

} // namespace

// QObject stands first among the bases because moc requires it. The private slots are the tests;
// QtTest calls init before and cleanup after each of them, and again for each data row, so no row
// sees files or messages left by another.
class EditarRemessaRetornoScreenTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private:
    std::unique_ptr<EditarRemessaRetornoScreen> open(FilePickerMode mode)
    {
        auto screen = std::make_unique<EditarRemessaRetornoScreen>(*m_context, mode);
        screen->show();
        // show() only queues the screen's opening. Without this turn of the event loop the callers
        // would look at a list not yet filled and at captions not yet set.
        QCoreApplication::processEvents();
        return screen;
    }

private slots:
    // The order matters: the folder must exist before the data and files go into it, and the
    // session is opened before m_context is used. The two files in Ret_Proc are the two lines the
    // critique tests count.
    void init()
    {
        newFolder();
        m_folder->sql(test::kTwoCompaniesSharingNumbers);
        for (const QString &folder : {u"Remessas/CV123456"_qs, u"Ret_Proc"_qs, u"Reimpressao"_qs})
            QVERIFY(QDir(m_folder->path()).mkpath(folder));
        m_folder->write(QStringLiteral("Ret_Proc/RET0003.Dbt"), returnHeader());
        m_folder->write(QStringLiteral("Ret_Proc/RET0004.Rel"), "RELATORIO\r\n");
        openSession();
        m_context->useCompany({.code = 1, .agreement = QStringLiteral("123456")});
        m_context->useParameters({.reprints = m_folder->file(QStringLiteral("Reimpressao"))});
    }
    void cleanup() { closeSession(); }

    // The opening runs once per show: the window activating again (as
    // after a message box) neither asks again nor reads the list again.
    void opensOncePerShow()
    {
        const auto screen = open(FilePickerMode::Critica);
        QCOMPARE(button(screen.get(), "Bt1")->text(), u"&Imprimir\n< F10 >"_qs);
        QCOMPARE(button(screen.get(), "Bt0")->text(), u"Sai&r\n< Esc >"_qs);
        QCOMPARE(list(screen.get())->count(), 2);

        list(screen.get())->setCurrentRow(0);
        // Both file names have 11 characters, so the first 11 of a line are exactly its name,
        // without the padding and the date.
        QCOMPARE(screen->picker().selected(), list(screen.get())->item(0)->text().left(11));
        // The event is sent straight to the screen, so the test does not depend on a window
        // manager. The turn of the event loop that follows runs whatever the activation may have
        // queued before the checks.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(screen.get(), &activation);
        QCoreApplication::processEvents();
        QVERIFY(!screen->picker().selected().isEmpty());
        QVERIFY(m_messages.shown().isEmpty());
    }

    // The list takes the focus when it is filled, so that the arrows choose
    // a file and F10 acts on it without the mouse.
    void theArrowsChooseAFile()
    {
        const auto screen = open(FilePickerMode::Critica);
        QListWidget *lines = list(screen.get());
        QCOMPARE(screen->focusWidget(), lines);
        QVERIFY(screen->picker().selected().isEmpty());
        // No row is current after the filling, so the first Down lands on row 0 and not on row 1.
        QTest::keyClick(lines, Qt::Key_Down);
        QCOMPARE(screen->picker().selected(), lines->item(0)->text().left(11));
        QTest::keyClick(lines, Qt::Key_Down);
        QCOMPARE(screen->picker().selected(), lines->item(1)->text().left(11));
    }

    // F10 prints the chosen file; once frmRetorno closes the file has moved
    // and the list, read again, no longer holds it.
    void f10PrintsAndTheMovedFileLeavesTheList()
    {
        const auto screen = open(FilePickerMode::Critica);
        QListWidget *lines = list(screen.get());
        const QList<QListWidgetItem *> rel = lines->findItems(QStringLiteral("RET0004.Rel"), Qt::MatchStartsWith);
        QCOMPARE(rel.size(), 1);
        lines->setCurrentItem(rel.first());
        // The key goes to the list, where the focus is, so this also checks that F10 reaches the
        // screen from its child widget.
        QTest::keyClick(lines, Qt::Key_F10);
        QCOMPARE(m_screens.requests().size(), 1);
        QCOMPARE(m_screens.requests().first().screen, ScreenNames::frmRetorno);
        QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("Reimpressao/RET0004.Rel"))));
        QCOMPARE(lines->count(), 1);
        QVERIFY(lines->item(0)->text().startsWith(u"RET0003.Dbt"));
        QVERIFY(lines->selectedItems().isEmpty());

        // The list has no selection after it was read again, so the same key now warns. Comparing
        // the whole list of texts also proves that the first F10 gave no message.
        QTest::keyClick(lines, Qt::Key_F10);
        QCOMPARE(m_messages.texts(), QStringList{u"Selecione um arquivo para imprimir..."_qs});
        QTest::keyClick(lines, Qt::Key_Escape);
        QVERIFY(!screen->isVisible());
    }

    // A file of any name is chosen from its line; after the message of a
    // refused action it stays chosen and highlighted, so that F10 acts on it
    // again.
    void theFileChosenStaysChosenAfterAMessage()
    {
        // Four bytes cannot reach the 74th character, where the number stands, so the action on
        // this file is refused. The row inserted next marks the file as applied for company 1,
        // without which the critique would not list it.
        m_folder->write(QStringLiteral("Ret_Proc/again_RET1.Dbt"), "A2\r\n");
        m_folder->sql(QStringLiteral("INSERT INTO ZEL_Retornos (RT_Cod_Emp, RT_Nm_Arquivo, RT_Nm_Arq_Proc)"
                                     " VALUES (1, 'again_RET1.Dbt', 'again_RET1.Dbt')"));
        const auto screen = open(FilePickerMode::Critica);
        QListWidget *lines = list(screen.get());
        const QList<QListWidgetItem *> again = lines->findItems(QStringLiteral("again_RET1.Dbt "), Qt::MatchStartsWith);
        QCOMPARE(again.size(), 1);
        lines->setCurrentItem(again.first());
        QCOMPARE(screen->picker().selected(), u"again_RET1.Dbt"_qs);
        QVERIFY(m_messages.shown().isEmpty());

        // The second F10 is the point of the test: had the message cleared the choice, it would
        // ask for a file to be selected instead of repeating the refusal.
        QTest::keyClick(lines, Qt::Key_F10);
        QTest::keyClick(lines, Qt::Key_F10);
        const QString invalid = u"Arquivo com numeração de remessa ou de retorno invalida"_qs;
        QCOMPARE(m_messages.texts(), (QStringList{invalid, invalid}));
        QCOMPARE(screen->picker().selected(), u"again_RET1.Dbt"_qs);
        QCOMPARE(lines->selectedItems().size(), 1);
        QVERIFY(lines->selectedItems().first()->text().startsWith(u"again_RET1.Dbt "));
        QVERIFY(m_screens.requests().isEmpty());
    }

    // Refusing to make the missing folder closes the window from the event
    // loop: its modal run ends instead of going on with no window on show.
    // The reprint window stays open, empty, with the captions it was built with.
    void aRefusedFolder_data()
    {
        QTest::addColumn<FilePickerMode>("mode");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("closes");
        QTest::newRow("remittances") << FilePickerMode::ConsultarRemessa << "Remessas" << true;
        QTest::newRow("processed returns") << FilePickerMode::Critica << "Ret_Proc" << true;
        QTest::newRow("reprint") << FilePickerMode::Reimpressao << "Reimpressao" << false;
    }
    void aRefusedFolder()
    {
        QFETCH(FilePickerMode, mode);
        QFETCH(QString, folder);
        QFETCH(bool, closes);
        // init made the folder, so it is removed here. The answer must be set before exec, because
        // the question comes up while exec is already running.
        QVERIFY(QDir(m_folder->file(folder)).removeRecursively());
        m_messages.setNextAnswer(Answer::No);
        EditarRemessaRetornoScreen screen(*m_context, mode);
        bool stillRunning = false;
        // In the rows that close, exec returns before the second is over and the timer never
        // fires, leaving stillRunning false. The screen is the timer's context object, so its
        // destruction cancels the call and the captured locals are not touched afterwards. In the
        // reprint row the timer does the checks and ends the modal run itself.
        QTimer::singleShot(1000, &screen, [&] {
            stillRunning = true;
            QCOMPARE(list(&screen)->count(), 0);
            QCOMPARE(button(&screen, "Bt0")->text(), u"&Sair (Esc)"_qs);
            QCOMPARE(button(&screen, "Bt1")->text(), u"&Reimprimir"_qs);
            screen.done(QDialog::Accepted);
        });
        // Accepted can come only from the done call in the timer, so the result tells which side
        // ended the run: Rejected for a screen that closed itself, Accepted for one still open.
        QCOMPARE(screen.exec(), int(closes ? QDialog::Rejected : QDialog::Accepted));
        QCOMPARE(stillRunning, !closes);
        // One message is the question whether to make the folder, the other the notice that
        // follows the refusal.
        QCOMPARE(m_messages.shown().size(), 2);
    }

    // Each menu command opens its screen in its mode, through the screens
    // the program registers.
    void menuCommandsOpenTheirScreens_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("action"); // Bt1 once open; empty for a report window
        QTest::newRow("Remessa") << 12 << ScreenNames::Editar_Remessa_Retorno << "CONSULTAR REMESSA"
                                 << "&Editar\n< F10 >";
        QTest::newRow("Retorno") << 13 << ScreenNames::Editar_Remessa_Retorno << "CONSULTAR RETORNO"
                                 << "&Editar\n< F10 >";
        QTest::newRow("Borderô de Remessa") << 15 << ScreenNames::Editar_Remessa_Retorno << "BORDERÔ"
                                            << "&Imprimir\n< F10 >";
        QTest::newRow("Crítica de Retorno") << 16 << ScreenNames::Editar_Remessa_Retorno << "CRÍTICA DO RETORNO"
                                            << "&Imprimir\n< F10 >";
        // The report windows have no button named Bt1, so their expected text ends at the title.
        QTest::newRow("Clientes Cadastrados") << 17 << ScreenNames::DataReport10 << "CLIENTES CADASTRADOS"
                                              << "";
        QTest::newRow("Totais de Remessas por Cliente")
            << 18 << ScreenNames::DataReport11 << "TOTAIS DE REMESSAS POR CLIENTE"
            << "";
        QTest::newRow("Reimpressão da Crítica de Retorno")
            << 19 << ScreenNames::Editar_Remessa_Retorno << "REIMPRESSÃO DA CRÍTICA DO RETORNO"
            << "&Reimprimir\n< F10 >";
    }
    void menuCommandsOpenTheirScreens()
    {
        QFETCH(int, position);
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(QString, action);
        // The fixture's registry only records requests, so a second context is built on the real
        // screens while sharing the fixture's messages, clock and folder. Registry and context
        // refer to each other: the registry has to exist first and gets its context afterwards,
        // before anything is opened.
        ScreenRegistry registry;
        registerAllScreens(registry);
        AppContext context(m_messages, registry, m_clock, m_folder->path());
        context.useCompany(m_context->company());
        context.useParameters(m_context->parameters());
        registry.setContext(&context);

        QString opened;
        // A timer that fires after the window's own opening, which is queued.
        QTimer::singleShot(100, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            opened = dialog->objectName() + u'|' + dialog->windowTitle();
            if (QPushButton *bt1 = button(dialog, "Bt1"))
                opened += u'|' + bt1->text();
            dialog->reject();
        });
        const ScreenStep step = MenuCommands(context).run(position);
        QVERIFY(step.open);
        registry.open(*step.open);
        // For position 12 the text is the screen's name, CONSULTAR REMESSA and the &Editar
        // caption, joined by bars. An opened left empty, because no dialog was found, fails here
        // too.
        QCOMPARE(opened, screen + u'|' + title + (action.isEmpty() ? QString() : u'|' + action));
    }
};

// The macro supplies main with an application object. The moc output has to be included below
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(EditarRemessaRetornoScreenTest)
#include "editar_remessa_retorno_screen_test.moc"
