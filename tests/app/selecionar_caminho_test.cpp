/*
 * Checks FolderPicker without any window: what it shows when it opens, what it accepts when the
 * user confirms, and how it refuses a drive it cannot read. Opening starts from the parameters
 * held by the shared AppContext, so those must be set before activate() is called. Confirming goes
 * through select(), whose return value says whether the dialog may close, while selected() holds
 * the resulting path. Messages go to a scripted recorder shared by all tests and emptied before
 * each one.
 */
#include "app/AppContext.h"
#include "app/FolderPicker.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QtTest>

using namespace zel;
using test::RecordingScreenOpener;
using test::ScriptedMessages;

// Paths without drive letters: the picker's drive is the mount point, its default the root folder.
class SelecionarCaminhoTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void activation_data();
    void activation();
    void select_data();
    void select();
    void unreadableDriveIsRefused();

private:
    // The context is built from the three members above it, so they must stay declared before it.
    ScriptedMessages m_messages;
    RecordingScreenOpener m_screens;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 31), QTime(10, 0))};
    AppContext m_context{m_messages, m_screens, m_clock, QStringLiteral("/zel")};
};

void SelecionarCaminhoTest::init()
{
    // The test object outlives each data row, so messages from the row before would otherwise be
    // counted again.
    m_messages.clear();
}

void SelecionarCaminhoTest::cleanup()
{
    // Runs after each row, failed ones included.
    m_messages.verify();
}

void SelecionarCaminhoTest::activation_data()
{
    // The value is the stored parameter; folder and selected are what the picker must make of it.
    // They differ just for the transfer program, whose parameter is a file path: the list shows
    // its folder while the selection keeps the whole path.
    QTest::addColumn<FolderPicker::Mode>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("fileList");

    QTest::newRow("remittance folder") << FolderPicker::Mode::Remittances << "/srv/edi/envio"
                                       << "/srv/edi/envio"
                                       << "/srv/edi/envio" << false;
    QTest::newRow("return folder") << FolderPicker::Mode::Returns << "/srv/edi/retorno"
                                   << "/srv/edi/retorno"
                                   << "/srv/edi/retorno" << false;
    QTest::newRow("reprint folder") << FolderPicker::Mode::Reprints << "/srv/reimp"
                                    << "/srv/reimp"
                                    << "/srv/reimp" << false;
    // A value under two characters is treated as unset and replaced by the default, so "x" gives
    // "/" and not a folder named x.
    QTest::newRow("reprint folder shorter than two characters") << FolderPicker::Mode::Reprints << "x"
                                                                << "/"
                                                                << "/" << false;
    QTest::newRow("empty remittance folder") << FolderPicker::Mode::Remittances << ""
                                             << "/"
                                             << "/" << false;
    QTest::newRow("transfer program: its folder") << FolderPicker::Mode::TransferProgram << "/opt/edi/edi.sh"
                                                  << "/opt/edi"
                                                  << "/opt/edi/edi.sh" << true;
    // The folder of "/edi.sh" keeps its separator: cutting before the last slash would give an
    // empty folder.
    QTest::newRow("transfer program in the root") << FolderPicker::Mode::TransferProgram << "/edi.sh"
                                                  << "/"
                                                  << "/edi.sh" << true;
    // With no separator there is no folder to show, but six characters are enough for the value to
    // stay selected.
    QTest::newRow("transfer program without a folder") << FolderPicker::Mode::TransferProgram << "edi.sh"
                                                       << ""
                                                       << "edi.sh" << true;
    // The default replaces both folder and selection, yet the file list stays enabled because that
    // depends on the mode and not on the value.
    QTest::newRow("transfer program shorter than two characters") << FolderPicker::Mode::TransferProgram << ""
                                                                  << "/"
                                                                  << "/" << true;
    // The test stores this value in the reprint field, and the picker must still leave folder and
    // selection empty.
    QTest::newRow("picking nothing leaves everything") << FolderPicker::Mode::None << "/srv"
                                                       << ""
                                                       << "" << false;
}

void SelecionarCaminhoTest::activation()
{
    QFETCH(FolderPicker::Mode, mode);
    QFETCH(QString, value);
    QFETCH(QString, folder);
    QFETCH(QString, selected);
    QFETCH(bool, fileList);
    Parameters parameters{u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs};
    (mode == FolderPicker::Mode::Remittances           ? parameters.remittances
         : mode == FolderPicker::Mode::Returns         ? parameters.returns
         : mode == FolderPicker::Mode::TransferProgram ? parameters.transferProgram
                                                       : parameters.reprints) = value;
    // The row's value sits in the field of its mode and the other three hold "-". That is under
    // two characters, so a picker reading the wrong field would answer "/" instead of, say,
    // "/srv/edi/envio".
    m_context.useParameters(parameters);

    FolderPicker picker(m_context, mode);
    const FolderPicker::Start start = picker.activate();

    QCOMPARE(start.folder, folder);
    QCOMPARE(picker.selected(), selected);
    QCOMPARE(start.fileListEnabled, fileList);
    // The drive is checked just for the default, because the mount point of the other paths
    // depends on the machine running the test.
    if (value.size() < 2 && mode != FolderPicker::Mode::None)
        QCOMPARE(start.drive, QStringLiteral("/"));
}

void SelecionarCaminhoTest::select_data()
{
    QTest::addColumn<FolderPicker::Mode>("mode");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("selected");

    // Folder and file are joined with one separator: "/opt/edi" and "edi.sh" give
    // "/opt/edi/edi.sh".
    QTest::newRow("program in a folder") << FolderPicker::Mode::TransferProgram << "/opt/edi"
                                         << "edi.sh" << true << "/opt/edi/edi.sh";
    // The root already ends in a separator, so adding another would give "//edi.sh".
    QTest::newRow("program in the root: one separator") << FolderPicker::Mode::TransferProgram << "/"
                                                        << "edi.sh" << true << "/edi.sh";
    // The transfer program needs a file. Without one the dialog stays open and nothing is
    // selected.
    QTest::newRow("no program chosen") << FolderPicker::Mode::TransferProgram << "/opt/edi"
                                       << "" << false << "";
    // In the folder modes the file argument must not reach the result, even when one is passed.
    QTest::newRow("folder, file list ignored") << FolderPicker::Mode::Remittances << "/srv/envio"
                                               << "x.txt" << true << "/srv/envio";
    // An empty file name is no error where a folder is being picked.
    QTest::newRow("return folder") << FolderPicker::Mode::Returns << "/srv/retorno"
                                   << "" << true << "/srv/retorno";
    QTest::newRow("reprint folder") << FolderPicker::Mode::Reprints << "/"
                                    << "" << true << "/";
}

void SelecionarCaminhoTest::select()
{
    QFETCH(FolderPicker::Mode, mode);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, closes);
    QFETCH(QString, selected);

    // The picker is not activated first, so the expected selection comes from the two arguments
    // and not from a stored parameter.
    FolderPicker picker(m_context, mode);
    QCOMPARE(picker.select(folder, file), closes);

    QCOMPARE(picker.selected(), selected);
    if (closes) {
        QVERIFY(m_messages.shown().isEmpty());
    } else {
        // Comparing the whole list proves there was exactly one message, and ends the test before
        // first() could run on an empty list.
        QCOMPARE(m_messages.texts(), QStringList{"Não há arquivo selecionado."});
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::Information);
        QCOMPARE(m_messages.shown().first().title, QStringLiteral("Mensagem"));
    }
}

void SelecionarCaminhoTest::unreadableDriveIsRefused()
{
    FolderPicker picker(m_context, FolderPicker::Mode::Remittances);
    QVERIFY(picker.driveReady(QDir::rootPath()));
    // Checked before the second call, so that the message found later can come only from the
    // refused path.
    QVERIFY(m_messages.shown().isEmpty());

    QVERIFY(!picker.driveReady(QStringLiteral("/no/such/volume")));
    // One message of two lines separated by a carriage return, with the path and two spaces in
    // front. The adjacent literals form a single string, hence a single list entry.
    QCOMPARE(m_messages.texts(),
             QStringList{"/no/such/volume  Não está acessível.\r"
                         "O dispositivo não está pronto para leitura."});
    // A drive that cannot be read is reported as an error, whereas a missing file choice is mere
    // information.
    QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
}

QTEST_MAIN(SelecionarCaminhoTest)
#include "selecionar_caminho_test.moc"
