/*
 * Drives the interchange dialog as a user would, with keys and clicks, and checks its lists,
 * labels, messages and stored rows. Before each test, init builds a fresh program folder, opens a
 * session on it and registers the screens; open then creates the dialog from that registry. Tests
 * that need files write them before open, because the list is inspected right after it. Messages
 * gather in m_messages until a test clears them, so later checks in the same test see the earlier
 * texts too.
 */
#include "app/AppContext.h"
#include "app/screens/ScreenRegistry.h"
#include "database/Database.h"
#include "interchange/screens/InterchangeScreens.h"
#include "support/RecordingScreenOpener.h"
#include "support/ReturnRecords.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace zel;
using test::lines;
using test::record;
using test::returnHeader;
using test::returnResult;

namespace {

// Keeps the row order, so comparing the result checks the sorting as well as the contents.
QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// A failed QVERIFY returns from this helper only, not from the calling test. The check comes
// before first(), which must not be called on an empty list.
void choose(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
}

// The first line of each message: a return's summary follows it.
QStringList firstLines(const QStringList &texts)
{
    QStringList first;
    // Message lines are separated by '\r', so "Fim: A.Dbt\r\rRegistros" gives "Fim: A.Dbt"; a text
    // without '\r' is kept whole.
    for (const QString &text : texts)
        first << text.section(u'\r', 0, 0);
    return first;
}

} // namespace

class ProcessarRetornoScreenTest : public QObject, private test::SessionFixture {
    Q_OBJECT

public:
    ProcessarRetornoScreenTest()
        : SessionFixture(QDateTime(QDate(2024, 3, 6), QTime(10, 0)))
    {
    }

private:
    // One test object serves all the slots, so the registry outlives each session and init must
    // give it the current context before a screen is created.
    ScreenRegistry m_registry;

    // The dialog has no parent, so the returned pointer is its only owner and must go out of scope
    // before cleanup closes the session.
    std::unique_ptr<QDialog> open(ReturnScreenMode mode, const QString &title, const QString &action)
    {
        ScreenRequest request{QStringLiteral("Processar_Retorno"), mode, title};
        // The captions carry "\r\n" while the buttons are expected to show "\n" alone.
        request.captions = {{QStringLiteral("cmdSair"), QStringLiteral("Sai&r\r\n< Esc >")},
                            {QStringLiteral("cmdAcao"), action + QStringLiteral("\r\n< F10 >")}};
        std::unique_ptr<QDialog> screen(m_registry.create(request, nullptr));
        screen->show();
        QCoreApplication::processEvents();
        return screen;
    }

private slots:
    void init()
    {
        newFolder();
        m_folder->sql(test::kReturnCompany);
        // The debit that returnResult("1") answers: its RM_Id must stay 1 for the result code to
        // reach a row.
        m_folder->sql(QStringLiteral(
            "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) VALUES (1, 1, 7, '1.234.566')"));
        for (const char *folder : {"EDI/Retorno", "Retornos", "Ret_Proc"})
            QDir().mkpath(m_folder->file(QLatin1String(folder)));
        openSession();
        useStoredCompany(1);
        // Needs the context, so it comes after openSession; a test may replace this folder before
        // it opens the screen.
        m_context->useParameters({.returns = m_folder->file(QStringLiteral("EDI/Retorno"))});
        m_registry.setContext(m_context.get());
        registerInterchangeScreens(m_registry);
    }

    void cleanup() { closeSession(); }

    void processesTheChosenReturnWithF10()
    {
        // One header and 1499 results make 1500 records, enough to show the thousands separator in
        // "1.500". All the results name the same debit, so 1499 are counted while a single row is
        // updated.
        QList<QByteArray> records{returnHeader()};
        for (int i = 0; i < 1499; ++i)
            records << returnResult("1");
        const QByteArray data = lines(records);
        // Every file has the same bytes, so only the name decides what is listed: NOTAS.txt is
        // left out, and "outro.CAD" sorts before "RET.Dbt" because case is ignored.
        for (const char *name : {"RET.Dbt", "outro.CAD", "BANCO.Rap", "LISTA.rel", "NOTAS.txt"})
            m_folder->write(QStringLiteral("EDI/Retorno/") + QLatin1String(name), data);
        const auto screen =
            open(ReturnScreenMode::ProcessReturns, QStringLiteral("PROCESSAR RETORNO"), QStringLiteral("&Processar"));
        QCOMPARE(screen->windowTitle(), u"PROCESSAR RETORNO"_qs);
        QCOMPARE(screen->findChild<QPushButton *>("cmdAcao")->text(), u"&Processar\n< F10 >"_qs);
        QCOMPARE(screen->findChild<QPushButton *>("cmdSair")->text(), u"Sai&r\n< Esc >"_qs);
        auto *files = screen->findChild<QListWidget *>("File1");
        QCOMPARE(items(files), (QStringList{"BANCO.Rap", "LISTA.rel", "outro.CAD", "RET.Dbt"}));

        choose(files, QStringLiteral("RET.Dbt"));
        QTest::keyClick(files, Qt::Key_F10);
        QCOMPARE(m_messages.texts().size(), 1);
        QVERIFY2(m_messages.texts()[0].startsWith(u"Fim do processamento do arquivo: RET.Dbt\r\rRegistros lidos: "
                                                  "1.500 (A: 1, F: 1.499)\rCódigo 00: 1.499 débito(s), 0,00\r"),
                 qPrintable(m_messages.texts()[0]));
        QCOMPARE(screen->findChild<QLabel *>("lblContador")->text(), u" Contador: 1.500 de 1.500 "_qs);
        QCOMPARE(screen->findChild<QProgressBar *>("ProgressBar1")->value(), 1500);
        QCOMPARE(screen->findChild<QProgressBar *>("ProgressBar1")->maximum(), 1500);
        QCOMPARE(items(files), (QStringList{"BANCO.Rap", "LISTA.rel", "outro.CAD"}));
        QCOMPARE(Database::scalar(m_context->database(), u"SELECT RM_Cod_Retorno FROM ZEL_Remessas"_qs).toString(),
                 u"00"_qs);

        m_messages.clear();
        // clearSelection leaves the current item as it is, so the message expected below shows
        // that the screen goes by the selection.
        files->clearSelection();
        QTest::keyClick(screen.get(), Qt::Key_F10);
        QCOMPARE(m_messages.texts(), QStringList{u"Não há arquivo selecionado."_qs});

        QTest::keyClick(screen.get(), Qt::Key_Escape);
        QVERIFY(!screen->isVisible());
        QCOMPARE(screen->result(), int(QDialog::Rejected));
    }

    // The file list has the focus when the screen opens and again after each
    // file handled, its first file chosen, so F10 alone handles file after file.
    void theFileListKeepsTheFocus()
    {
        m_folder->write(QStringLiteral("EDI/Retorno/A.Dbt"), lines({returnHeader(), returnResult("1")}));
        m_folder->write(QStringLiteral("EDI/Retorno/B.Dbt"),
                        lines({returnHeader("2", "1234", "000008"), returnResult("1")}));
        const auto screen =
            open(ReturnScreenMode::ProcessReturns, QStringLiteral("PROCESSAR RETORNO"), QStringLiteral("&Processar"));
        auto *files = screen->findChild<QListWidget *>("File1");
        // focusWidget() on a window answers even when the window is not active, so the check does
        // not depend on the desktop giving it focus.
        QCOMPARE(screen->focusWidget(), files);
        // No file is chosen by hand here: the key works only if the screen has already selected
        // the first one.
        QTest::keyClick(files, Qt::Key_F10);
        QCOMPARE(firstLines(m_messages.texts()), QStringList{u"Fim do processamento do arquivo: A.Dbt"_qs});
        QCOMPARE(screen->focusWidget(), files);
        QTest::keyClick(files, Qt::Key_F10);
        QCOMPARE(
            firstLines(m_messages.texts()),
            (QStringList{u"Fim do processamento do arquivo: A.Dbt"_qs, u"Fim do processamento do arquivo: B.Dbt"_qs}));
        QVERIFY(items(files).isEmpty());
    }

    // Events run while a file is handled: Esc does not close the screen and
    // the lists cannot move to another folder under the running action.
    void staysOpenAndStillWhileHandlingAFile()
    {
        m_folder->write(QStringLiteral("EDI/Retorno/RET.Dbt"),
                        lines({record('A', {{2, "2"}, {3, "1234"}, {82, "DEBITO AUTOMATICO"}})}));
        const auto screen =
            open(ReturnScreenMode::ProcessReturns, QStringLiteral("PROCESSAR RETORNO"), QStringLiteral("&Processar"));
        auto *files = screen->findChild<QListWidget *>("File1");
        choose(files, QStringLiteral("RET.Dbt"));
        bool listsLocked = false;
        // The timer fires once events run, which happens inside the action started by F10 below.
        // If the action ran no events, listsLocked would stay false and the test would fail.
        QTimer::singleShot(0, screen.get(), [&] {
            listsLocked = !files->isEnabled() && !screen->findChild<QListWidget *>("Dir1")->isEnabled();
            QTest::keyClick(screen.get(), Qt::Key_Escape);
        });
        QTest::keyClick(screen.get(), Qt::Key_F10);
        QVERIFY(listsLocked);
        QVERIFY(screen->isVisible());
        // The lock must end with the action, or no further file could be chosen.
        QVERIFY(files->isEnabled());
        QCOMPARE(firstLines(m_messages.texts()), QStringList{u"Fim do processamento do arquivo: RET.Dbt"_qs});
    }

    void importsFromTheProgramFolder()
    {
        // The name is padded to 55 characters, so the account starts at column 56. The name is
        // stored in capitals and 30 wide: "ana" becomes "ANA" and 27 spaces.
        m_folder->write(QStringLiteral("CLIENTES.Cad"), QByteArray("ana").leftJustified(55, ' ') + "1234566\r\n");
        const auto screen =
            open(ReturnScreenMode::ImportClients, QStringLiteral("IMPORTAR CLIENTES"), QStringLiteral("&Importar"));
        // Import mode lists the program folder, although init set the returns folder to
        // EDI/Retorno.
        QCOMPARE(screen->findChild<QLabel *>("lblPasta")->text(), QDir::toNativeSeparators(m_folder->path()));
        auto *files = screen->findChild<QListWidget *>("File1");
        QCOMPARE(items(files), QStringList{u"CLIENTES.Cad"_qs});
        choose(files, QStringLiteral("CLIENTES.Cad"));
        screen->findChild<QPushButton *>("cmdAcao")->click();
        QCOMPARE(m_messages.texts(), QStringList{u"Os clientes com Contas Correntes válidas foram importadas..."_qs});
        QCOMPARE(Database::scalar(m_context->database(), u"SELECT CL_Nome FROM ZEL_Clientes"_qs).toString(),
                 u"ANA"_qs.leftJustified(30, u' '));
        QVERIFY(items(files).isEmpty());
    }

    void closesWhenTheMissingReturnFolderIsNotCreated()
    {
        m_context->useParameters({.returns = m_folder->file(QStringLiteral("EDI/Sumiu"))});
        // The answer is set before open because the question is asked as the screen opens.
        m_messages.setNextAnswer(Answer::No);
        const auto screen =
            open(ReturnScreenMode::ProcessReturns, QStringLiteral("PROCESSAR RETORNO"), QStringLiteral("&Processar"));
        // Closing may take further turns of the event loop, so this polls instead of checking
        // once.
        QTRY_VERIFY(!screen->isVisible());
        QCOMPARE(m_messages.shown().size(), 2);
        QVERIFY(!QFileInfo::exists(m_context->parameters().returns));
    }
};

// The screens are widgets and need the QApplication this macro creates; a guiless main would not
// do.
QTEST_MAIN(ProcessarRetornoScreenTest)
#include "processar_retorno_screen_test.moc"
