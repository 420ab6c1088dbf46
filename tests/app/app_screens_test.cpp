/*
 * Drives the parameter, path picker and closing screens with simulated keys, clicks and signals,
 * then checks what they show, store and hand back. Qt Test runs init before each test and cleanup
 * after it, so every test starts from the same folder, stored parameters and open session. Tests
 * that need paths which exist call useValidPaths first. Messages and requests to open other
 * screens land in m_messages and m_screens, where the tests read them.
 */
#include "app/AppContext.h"
#include "app/screens/ParametrosScreen.h"
#include "app/screens/SelecionarCaminhoScreen.h"
#include "app/screens/TelaFinalScreen.h"
#include "database/Database.h"
#include "support/ActiveWindow.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScreenModeName.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace zel;
using test::RecordingScreenOpener;
using test::ScriptedMessages;
using test::TestProgramFolder;

// QObject has to stay the first base, as moc requires. The fixture, inherited privately, supplies
// m_folder, m_context, m_messages and m_screens.
class AppScreensTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void parametrosShowsTheStoredRow();
    void parametrosSaveFocusesTheLastBlankField();
    void parametrosEnterDoesNothingAndEscTestsThePaths();
    void parametrosPlusBringsThePickedPath();
    void parametrosSaveStoresAndCloses();
    void pickerPicksTheTransferProgram();
    void pickerExitKeepsTheValueInUse();
    void pickerFileListTakesTheFocusWithItsFile();
    void pickerShortensALongFolderToItsFrame();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row.
    void closingScreenClosesOnEnterAndEsc_data();
    void closingScreenClosesOnEnterAndEsc();

private:
    QString path(const QString &relative) const { return m_folder->file(relative); }
    void useValidPaths();
    // Index runs from 0 to 3, in the order Remessas, Retornos, transfer program, Reimpressao.
    // findChild returns null for a name the screen lacks, and callers use the result directly.
    QLineEdit *field(QWidget *screen, int index) const
    {
        return screen->findChild<QLineEdit *>(QStringLiteral("Tx%1").arg(index));
    }
};

void AppScreensTest::init()
{
    // Comes first because the lines below create their files through m_folder.
    newFolder();
    // mkpath makes missing parents too, so edi/sub also gives edi, the folder
    // pickerPicksTheTransferProgram steps out of and back into.
    for (const char *folder : {"Remessas", "Retornos", "Reimpressao", "edi/sub"})
        QDir().mkpath(path(QLatin1String(folder)));
    m_folder->write(QStringLiteral("edi/Transfer.exe"), "program");
    // These are values to recognise, not paths that exist: Esc on the parameter screen complains
    // about the first of them until useValidPaths is called.
    m_folder->setParametros("r1", "r2", "r3", "r4");
    openSession();
    // Starts true so that the Esc test can see the flag turn false once the paths pass.
    m_context->setParametersInvalid(true);
}

void AppScreensTest::cleanup()
{
    closeSession();
}

void AppScreensTest::useValidPaths()
{
    m_context->useParameters({path("Remessas"), path("Retornos"), path("edi/Transfer.exe"), path("Reimpressao")});
}

void AppScreensTest::parametrosShowsTheStoredRow()
{
    ParametrosScreen screen(*m_context);
    screen.show();
    QCOMPARE(screen.windowTitle(), QStringLiteral("PARÂMETROS"));
    // Fields count from 0 and stored values from 1, so Tx0 must show r1 and Tx3 must show r4.
    for (int index = 0; index < 4; ++index)
        QCOMPARE(field(&screen, index)->text(), QStringLiteral("r%1").arg(index + 1));
    // text() returns the caption raw, so the expected string needs both the & that marks the
    // shortcut letter and the CR LF between the two lines.
    QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("Bt1"))->text(), QStringLiteral("&Salvar\r\n< F10 >"));
    QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("Bt0"))->text(), QStringLiteral("Sai&r\r\n< Esc >"));
}

void AppScreensTest::parametrosSaveFocusesTheLastBlankField()
{
    ParametrosScreen screen(*m_context);
    screen.show();
    // Fields 1 and 3 are left blank, one with spaces and one empty. A single message must follow,
    // with the focus on 3 rather than 1.
    field(&screen, 1)->setText(QStringLiteral("  "));
    field(&screen, 3)->clear();

    QTest::keyClick(&screen, Qt::Key_F10);

    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown().first().title, QStringLiteral("Mensagem"));
    // QWidget::focusWidget gives the child holding the focus within this window, so the check
    // works even if the window is not the active one.
    QCOMPARE(screen.focusWidget(), field(&screen, 3));
    QVERIFY(screen.isVisible());
}

void AppScreensTest::parametrosEnterDoesNothingAndEscTestsThePaths()
{
    ParametrosScreen screen(*m_context);
    screen.show();
    QTest::keyClick(field(&screen, 0), Qt::Key_Return);
    QVERIFY(m_messages.shown().isEmpty());
    QVERIFY(screen.isVisible());

    // Exactly one message is expected, about Remessa, although r2 to r4 are no better: the check
    // stops at the first bad path.
    QTest::keyClick(&screen, Qt::Key_Escape);
    QCOMPARE(m_messages.texts(),
             QStringList{"Diretório  do parâmetro Remessa não existe ou informação inválida. Favor corrigir."});
    QVERIFY(screen.isVisible());

    // Only the context receives new paths; nothing is typed, yet the second Esc must close the
    // screen and clear the flag.
    useValidPaths();
    QTest::keyClick(&screen, Qt::Key_Escape);
    QVERIFY(!screen.isVisible());
    QVERIFY(!m_context->parametersInvalid());
}

void AppScreensTest::parametrosPlusBringsThePickedPath()
{
    // Answers in place of the real picker. It must be set before the click, because the request is
    // made and answered while click() runs.
    m_screens.setAction([this](const ScreenRequest &) { return ScreenResult::choice(path("edi/Transfer.exe")); });
    ParametrosScreen screen(*m_context);
    screen.show();

    screen.findChild<QPushButton *>(QStringLiteral("Bt4"))->click();

    QCOMPARE(m_screens.requests().size(), 1);
    QCOMPARE(m_screens.requests().first().mode, ScreenMode{FolderPicker::Mode::TransferProgram});
    QCOMPARE(field(&screen, 2)->text(), path("edi/Transfer.exe"));
    // The picked path has to be in use already, without a save through F10.
    QCOMPARE(m_context->parameters().transferProgram, path("edi/Transfer.exe"));
}

void AppScreensTest::parametrosSaveStoresAndCloses()
{
    ParametrosScreen screen(*m_context);
    screen.show();
    const QStringList typed{path("Remessas"), path("Retornos"), path("edi/Transfer.exe"), path("Reimpressao")};
    for (int index = 0; index < 4; ++index)
        field(&screen, index)->setText(typed[index]);

    QTest::keyClick(&screen, Qt::Key_F10);

    QVERIFY(m_messages.shown().isEmpty());
    QVERIFY(!screen.isVisible());
    // Reads the table itself, so the check does not depend on what the context holds in memory.
    // Entry 2 of typed is the transfer program.
    QCOMPARE(Database::scalar(m_context->database(), QStringLiteral("SELECT PR_Arquivo FROM ZEL_Parametro")).toString(),
             typed[2]);
}

void AppScreensTest::pickerPicksTheTransferProgram()
{
    useValidPaths();
    SelecionarCaminhoScreen picker(*m_context, FolderPicker::Mode::TransferProgram);
    picker.show();
    // The value in use is edi/Transfer.exe, so the picker must open on the folder that holds it.
    QCOMPARE(picker.folder(), path("edi"));
    auto *files = picker.findChild<QListWidget *>(QStringLiteral("File1"));
    QVERIFY(files->isEnabled());
    QCOMPARE(files->count(), 1);

    // Having a program in use is not a selection: with no row chosen, F10 must warn and leave the
    // picker open.
    QTest::keyClick(&picker, Qt::Key_F10);
    QCOMPARE(m_messages.texts(), QStringList{"Não há arquivo selecionado."});
    QVERIFY(picker.isVisible());

    auto *folders = picker.findChild<QListWidget *>(QStringLiteral("lista_diretorios"));
    // Emitting the signal stands in for the user activating the row. The lookup must find the
    // entry, since first() on an empty list is invalid.
    emit folders->itemActivated(folders->findItems(QStringLiteral("sub"), Qt::MatchExactly).first());
    QCOMPARE(picker.folder(), path("edi/sub"));
    emit folders->itemActivated(folders->findItems(QStringLiteral(".."), Qt::MatchExactly).first());
    QCOMPARE(picker.folder(), path("edi"));

    files->setCurrentRow(0);
    QTest::keyClick(&picker, Qt::Key_F10);
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.handedBack().chosen, path("edi/Transfer.exe"));
}

void AppScreensTest::pickerExitKeepsTheValueInUse()
{
    useValidPaths();
    SelecionarCaminhoScreen picker(*m_context, FolderPicker::Mode::Returns);
    picker.show();
    // This mode picks a folder, so the group with the file list must be disabled.
    QVERIFY(!picker.findChild<QGroupBox *>(QStringLiteral("Frame_Arquivo"))->isEnabled());
    auto *folders = picker.findChild<QListWidget *>(QStringLiteral("lista_diretorios"));
    // Moves up to the parent folder first, so that Esc is shown to hand back Retornos and not the
    // folder being browsed.
    emit folders->itemActivated(folders->findItems(QStringLiteral(".."), Qt::MatchExactly).first());

    QTest::keyClick(&picker, Qt::Key_Escape);

    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.handedBack().chosen, path("Retornos"));
}

void AppScreensTest::pickerFileListTakesTheFocusWithItsFile()
{
    for (const char *name : {"edi/A.exe", "edi/B.exe"})
        m_folder->write(QLatin1String(name), "program");
    useValidPaths();
    SelecionarCaminhoScreen picker(*m_context, FolderPicker::Mode::TransferProgram);
    // Widgets receive focus events only in an active window, and the file list's reaction to the
    // focus is what is tested here.
    test::showActive(&picker);
    auto *files = picker.findChild<QListWidget *>(QStringLiteral("File1"));
    files->setFocus(Qt::TabFocusReason);
    // Nothing has been clicked: taking the focus alone must select one row, A.exe, the first of
    // the three programs by name.
    const QList<QListWidgetItem *> selected = files->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->text(), QStringLiteral("A.exe"));

    // Down moves from A.exe to B.exe, and F10 must hand back that new row.
    QTest::keyClick(files, Qt::Key_Down);
    QTest::keyClick(&picker, Qt::Key_F10);
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.handedBack().chosen, path("edi/B.exe"));
}

// A long folder leaves the file list as wide as a short one does.
void AppScreensTest::pickerShortensALongFolderToItsFrame()
{
    const QString folder = QStringLiteral("Transferencia_de_arquivos_do_banco/Programa_de_transferencia_instalado/"
                                          "versao_atual_do_programa/executaveis");
    m_folder->write(folder + QStringLiteral("/edi.exe"), "program");
    useValidPaths();
    // The short path comes first, so its list width is the reference the long path is compared
    // with after the loop.
    const QStringList programs{path("edi/Transfer.exe"), path(folder + QStringLiteral("/edi.exe"))};
    QList<int> fileListWidths;
    QStringList tooltips;
    for (const QString &program : programs) {
        // Works on a copy and changes one member, which keeps the three other paths valid.
        Parameters parameters = m_context->parameters();
        parameters.transferProgram = program;
        m_context->useParameters(parameters);
        SelecionarCaminhoScreen picker(*m_context, FolderPicker::Mode::TransferProgram);
        test::showActive(&picker);
        fileListWidths << picker.findChild<QListWidget *>(QStringLiteral("File1"))->width();
        const auto *label = picker.findChild<QLabel *>(QStringLiteral("pasta_aberta"));
        // Measures the text in the label's own font against the space inside its margins, so a
        // caption cut off on screen would fail.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        tooltips << label->toolTip();
    }
    QCOMPARE(fileListWidths.last(), fileListWidths.first());
    // The shortened caption loses part of the path, so the tooltip must carry all of it, with the
    // platform's separators.
    QCOMPARE(tooltips.last(), QDir::toNativeSeparators(QFileInfo(programs.last()).path()));
}

void AppScreensTest::closingScreenClosesOnEnterAndEsc_data()
{
    // The key travels as an int, which a test column takes as it is, and is cast back to Qt::Key
    // when sent.
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void AppScreensTest::closingScreenClosesOnEnterAndEsc()
{
    QFETCH(int, key);
    TelaFinalScreen screen(*m_context);
    screen.show();
    QCOMPARE(screen.windowTitle(), QStringLiteral("DÉBITO AUTOMÁTICO"));
    QTest::keyClick(&screen, Qt::Key(key));
    QVERIFY(!screen.isVisible());
}

// Builds a QApplication, which widgets need before the first one is created.
QTEST_MAIN(AppScreensTest)
#include "app_screens_test.moc"
