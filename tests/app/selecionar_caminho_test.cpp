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
    ScriptedMessages m_messages;
    RecordingScreenOpener m_screens;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 31), QTime(10, 0))};
    AppContext m_context{m_messages, m_screens, m_clock, QStringLiteral("/zel")};
};

void SelecionarCaminhoTest::init()
{
    m_messages.clear();
}

void SelecionarCaminhoTest::cleanup()
{
    m_messages.verify();
}

void SelecionarCaminhoTest::activation_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("fileList");

    QTest::newRow("remittance folder") << "2"
                                       << "/srv/edi/envio"
                                       << "/srv/edi/envio"
                                       << "/srv/edi/envio" << false;
    QTest::newRow("return folder") << "3"
                                   << "/srv/edi/retorno"
                                   << "/srv/edi/retorno"
                                   << "/srv/edi/retorno" << false;
    QTest::newRow("reprint folder") << "5"
                                    << "/srv/reimp"
                                    << "/srv/reimp"
                                    << "/srv/reimp" << false;
    QTest::newRow("reprint folder shorter than two characters") << "5"
                                                                << "x"
                                                                << "/"
                                                                << "/" << false;
    QTest::newRow("empty remittance folder") << "2"
                                             << ""
                                             << "/"
                                             << "/" << false;
    QTest::newRow("transfer program: its folder") << "4"
                                                  << "/opt/edi/edi.sh"
                                                  << "/opt/edi"
                                                  << "/opt/edi/edi.sh" << true;
    QTest::newRow("transfer program in the root") << "4"
                                                  << "/edi.sh"
                                                  << "/"
                                                  << "/edi.sh" << true;
    QTest::newRow("transfer program without a folder") << "4"
                                                       << "edi.sh"
                                                       << ""
                                                       << "edi.sh" << true;
    QTest::newRow("transfer program shorter than two characters") << "4"
                                                                  << ""
                                                                  << "/"
                                                                  << "/" << true;
    QTest::newRow("other mode leaves everything") << "7"
                                                  << "/srv"
                                                  << ""
                                                  << "" << false;
}

void SelecionarCaminhoTest::activation()
{
    QFETCH(QString, mode);
    QFETCH(QString, value);
    QFETCH(QString, folder);
    QFETCH(QString, selected);
    QFETCH(bool, fileList);
    Parameters parameters{u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs};
    (mode == u"2"       ? parameters.remittances
         : mode == u"3" ? parameters.returns
         : mode == u"4" ? parameters.transferProgram
                        : parameters.reprints) = value;
    m_context.useParameters(parameters);

    FolderPicker picker(m_context, FolderPicker::modeOf(mode));
    const FolderPicker::Start start = picker.activate();

    QCOMPARE(start.folder, folder);
    QCOMPARE(picker.selected(), selected);
    QCOMPARE(start.fileListEnabled, fileList);
    if (value.size() < 2 && mode != u"7")
        QCOMPARE(start.drive, QStringLiteral("/"));
}

void SelecionarCaminhoTest::select_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("selected");

    QTest::newRow("program in a folder") << "4"
                                         << "/opt/edi"
                                         << "edi.sh" << true << "/opt/edi/edi.sh";
    QTest::newRow("program in the root: one separator") << "4"
                                                        << "/"
                                                        << "edi.sh" << true << "/edi.sh";
    QTest::newRow("no program chosen") << "4"
                                       << "/opt/edi"
                                       << "" << false << "";
    QTest::newRow("folder, file list ignored") << "2"
                                               << "/srv/envio"
                                               << "x.txt" << true << "/srv/envio";
    QTest::newRow("return folder") << "3"
                                   << "/srv/retorno"
                                   << "" << true << "/srv/retorno";
    QTest::newRow("reprint folder") << "5"
                                    << "/"
                                    << "" << true << "/";
}

void SelecionarCaminhoTest::select()
{
    QFETCH(QString, mode);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, closes);
    QFETCH(QString, selected);

    FolderPicker picker(m_context, FolderPicker::modeOf(mode));
    QCOMPARE(picker.select(folder, file), closes);

    QCOMPARE(picker.selected(), selected);
    if (closes) {
        QVERIFY(m_messages.shown().isEmpty());
    } else {
        QCOMPARE(m_messages.texts(), QStringList{"Não há arquivo selecionado."});
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::Information);
        QCOMPARE(m_messages.shown().first().title, QStringLiteral("Mensagem"));
    }
}

void SelecionarCaminhoTest::unreadableDriveIsRefused()
{
    FolderPicker picker(m_context, FolderPicker::Mode::Remittances);
    QVERIFY(picker.driveReady(QDir::rootPath()));
    QVERIFY(m_messages.shown().isEmpty());

    QVERIFY(!picker.driveReady(QStringLiteral("/no/such/volume")));
    QCOMPARE(m_messages.texts(),
             QStringList{"/no/such/volume  Não está acessível.\r"
                         "O dispositivo não está pronto para leitura."});
    QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
}

QTEST_MAIN(SelecionarCaminhoTest)
#include "selecionar_caminho_test.moc"
