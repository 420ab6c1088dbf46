/*
 * Runs the return-file job inside the test process, on an open BatchSession, so that SyncFault can
 * make the sync of one folder fail. The file it handles has a byte in its name that is not UTF-8.
 * Each row gives the exit code and messages expected, and both rows end with the file under its
 * first name.
 */
#include "batch/ArgumentText.h"
#include "batch/BatchFileAction.h"
#include "batch/BatchSession.h"
#include "support/SyncFault.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

using namespace zel;
using namespace zel::test;

// A file whose name is not UTF-8 is handled under its name in UTF-8 and
// given its own name back when it stays: both renames are written to the
// disk, and one the disk fails to keep is said and undone.
class BatchFileActionTest : public QObject {
    Q_OBJECT

private slots:
    void renamesOfANameNotUtf8AreSynced_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("texts");
        // The record is not a valid return, so the job refuses the file and it stays where it was.
        QTest::newRow("synced") << false << int(BatchSession::kRefused)
                                << QStringList{
                                       u"Este arquivo não é de Débito Automático...\rEdite o arquivo e verifique."_qs};
        const QString failure = u"75 ==> Erro de acesso ao caminho/arquivo: EDI/RETç.Dbt (Input/output error)"_qs;
        // The same folder fails on both renames, so the same failure text closes both messages.
        QTest::newRow("the folder's sync fails")
            << true << int(BatchSession::kUnusable)
            << QStringList{u"O nome do arquivo EDI/RETç.Dbt não está em UTF-8 e não pôde ser regravado em UTF-8: "_qs
                               + failure,
                           u"O nome do arquivo EDI/RETç.Dbt não pôde ser gravado no disco: "_qs + failure};
    }
    void renamesOfANameNotUtf8AreSynced()
    {
        QFETCH(bool, failing);
        QFETCH(int, exitCode);
        QFETCH(QStringList, texts);
        TestProgramFolder folder;
        QVERIFY(QDir().mkpath(folder.file(QStringLiteral("EDI"))));
        // Built from raw bytes because a QString cannot carry the lone byte E7, which is ç in
        // Latin-1 but not valid UTF-8 before a dot.
        const std::filesystem::path latin1 =
            std::filesystem::path(QFile::encodeName(folder.path()).toStdString()) / "EDI" / "RET\xe7.Dbt";
        std::ofstream(latin1, std::ios::binary) << "A2" << std::string(148, '9') << "\r\n";
        // The temporary folder cannot see that name to remove it.
        const auto removeLatin1 = qScopeGuard([&] { std::filesystem::remove(latin1); });
        BatchSession session(folder.path());
        QCOMPARE(session.open(), BatchSession::kSuccess);
        const QString edi = folder.file(QStringLiteral("EDI"));
        // Only the EDI folder fails, and only in the failing row; syncs of other paths go through.
        const SyncFault syncs([&](const QString &path) { return failing && path == edi; });

        const QString file = ArgumentText::decode(QFile::encodeName(edi) + "/RET\xe7.Dbt");
        QCOMPARE(runFileAction(session, ReturnFileAction::Mode::ProcessReturns, file), exitCode);
        QStringList shown;
        for (const Message &message : session.messages().shown())
            shown << message.text;
        // The temporary folder's path differs on each run, so it is cut out before comparing.
        QCOMPARE(shown.replaceInStrings(folder.path() + u'/', QString()), texts);
        // One sync for the rename to UTF-8 and one for the rename back, also when they fail.
        QCOMPARE(syncs.synced().count(edi), 2);
        QVERIFY(std::filesystem::exists(latin1));
        QVERIFY(!QFileInfo::exists(edi + QStringLiteral("/RETç.Dbt")));
    }
};

QTEST_GUILESS_MAIN(BatchFileActionTest)
#include "batch_file_action_test.moc"
