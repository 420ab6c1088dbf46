/*
 * Runs the verificar command on program folders in different states and checks the exit code, the
 * printed lines and what is on disk afterwards. One test upgrades an old folder and repeats the
 * run to show that nothing more changes. A table of refusals maps a short situation key to a
 * prepared folder, and the last test runs a copy of the program in an installed layout. Apart from
 * the unknown command, each run must first print the folder it works on.
 */
#include "app/FirstRunMarker.h"
#include "app/InstanceLock.h"
#include "database/Database.h"
#include "support/BatchRun.h"
#include "support/Fixtures.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zel;
using namespace zel::test;

class BatchVerifyTest : public QObject {
    Q_OBJECT

private slots:
    void upgradesAnOldFolder();
    void refusals_data();
    void refusals();
    void installedProgram_data();
    void installedProgram();
};

namespace {

// The folder is compared exactly as written, so callers must pass the same text the run was given
// or is expected to choose.
QString folderLine(const QString &folder)
{
    return QStringLiteral("Pasta do programa: ") + folder;
}

} // namespace

void BatchVerifyTest::upgradesAnOldFolder()
{
    TestProgramFolder folder;
    folder.sql(fixture("old_schema.sql"));
    // The file lies directly in Remessas. The run has to move it into the folder of its agreement,
    // CV000123, which is checked below.
    folder.write("Remessas/DAAL0001.txt", "x");

    const BatchRun first = runBatch({"--pasta", folder.path(), "verificar"});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.lines, QStringList{folderLine(folder.path())});
    // Rows are read in rowid order, so this fixes which company has which abbreviation. The space
    // in "A " is part of the expected value.
    QCOMPARE(folder.rows("SELECT EM_Sigla FROM ZEL_Empresa ORDER BY rowid"),
             (QStringList{"AL", "AE", "AB", "AC", "A "}));
    QVERIFY(QFileInfo::exists(folder.file("Remessas/CV000123/DAAL0001.txt")));
    for (const char *name : {"Retornos", "Ret_Proc", "Reimpressao"})
        QVERIFY2(QFileInfo(folder.file(QLatin1String(name))).isDir(), name);
    // The run must not leave its lock file behind once it has ended.
    QVERIFY(!QFileInfo::exists(folder.file(InstanceLock::kFileName)));
    // The windows' first start then shows no first-run notice.
    QVERIFY(QFileInfo(folder.file(FirstRunMarker::kFileName)).isFile());

    // The second run must leave the file identical byte for byte. Any committed write would show,
    // since SQLite also updates a change counter in the file header.
    const QByteArray upgraded = folder.read("ZEL.mdb");
    QCOMPARE(runBatch({"--pasta", folder.path(), "verificar"}).exitCode, 0);
    QCOMPARE(folder.read("ZEL.mdb"), upgraded);
}

void BatchVerifyTest::refusals_data()
{
    // A key that refusals() turns into the state of the folder or the command. The row's title is
    // only for the test report.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");
    // This refusal has an exit code of its own, so a caller can tell a running copy from a damaged
    // database (1) or a missing one (2).
    QTest::newRow("another copy running")
        << "locked" << 75
        << QStringList{"Atenção! Já existe uma chamada para este programa ativa nesta máquina. ",
                       "Esta 2ª chamada  será abortada."};
    QTest::newRow("no database") << "missing" << 2
                                 << QStringList{"O Banco de Dados ( ZEL.Mdb ) não foi encontrado.",
                                                "O programa será finalizado..."};
    // The empty list here and in the next row is not compared. refusals() has separate checks for
    // both situations.
    QTest::newRow("not a database") << "garbage" << 1 << QStringList{};
    QTest::newRow("no such folder") << "nofolder" << 2 << QStringList{};
    QTest::newRow("unknown command") << "usage" << 2 << QStringList{};
}

void BatchVerifyTest::refusals()
{
    QFETCH(QString, situation);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    TestProgramFolder folder;
    // Made for each row but acquired only for "locked". It lives until the function ends, so the
    // lock is still held while the command runs.
    InstanceLock lock(folder.path());
    QString path = folder.path();
    QString command = "verificar";
    if (situation == "locked")
        QCOMPARE(lock.acquire(), InstanceLock::Result::Acquired);
    else if (situation == "missing")
        QVERIFY(QFile::remove(folder.database()));
    else if (situation == "garbage")
        folder.write("ZEL.mdb", QByteArray(4096, 'g'));
    else if (situation == "nofolder")
        path += "/absent";
    else if (situation == "usage")
        command = "nada";

    BatchRun result = runBatch({"--pasta", path, command});
    QCOMPARE(result.exitCode, exitCode);
    // An unknown command prints no folder line. Returning here also keeps takeFirst() below from
    // being called on an empty list.
    if (situation == "usage") {
        QCOMPARE(result.lines, QStringList{});
        return;
    }
    // Taking the folder line off leaves only the message of the refusal for the checks below.
    QCOMPARE(result.lines.takeFirst(), folderLine(path));
    if (situation == "garbage") {
        QCOMPARE(result.lines.size(), 6);
        QCOMPARE(result.lines.at(0), QStringLiteral("Banco de Dados avariado..."));
        // 26 is SQLITE_NOTADB: a file filled with the letter g lacks the header of an SQLite
        // database. The text after the arrow is left open.
        QVERIFY(result.lines.at(1).startsWith("Número do erro: 26 ==> "));
        QCOMPARE(result.lines.at(2), QStringLiteral("Subtitua o Banco de Dados atual,"));
    } else if (situation == "nofolder") {
        QCOMPARE(result.lines.size(), 1);
    } else {
        QCOMPARE(result.lines, lines);
    }
}

void BatchVerifyTest::installedProgram_data()
{
    QTest::addColumn<bool>("pasta");
    QTest::newRow("the user's data folder") << false;
    QTest::newRow("a folder chosen with --pasta") << true;
}

// zel-batch copied into bin/ beside the delivered copies in share/zel, as the
// package installs it, with the user's data folder under data/.
void BatchVerifyTest::installedProgram()
{
    QFETCH(bool, pasta);
    QTemporaryDir root;
    const QString bin = root.filePath("bin");
    const QString delivered = root.filePath("share/zel");
    // QFile::copy does not create folders, so both must exist before the copies.
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(delivered));
    QVERIFY(QFile::copy(ZEL_BATCH_EXECUTABLE, bin + "/zel-batch"));
    for (const char *name : {"ZEL.mdb", "Import.Mdb"})
        QVERIFY(QFile::copy(QStringLiteral(ZEL_DELIVERED_DIR "/") + name, delivered + u'/' + name));
    // Made for both rows but passed to the program only when the row uses --pasta.
    const TestProgramFolder chosen;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the user's data location into the temporary folder, so the run does not touch the
    // real one. data/zel is not made here: the program has to create it.
    environment.insert("XDG_DATA_HOME", root.filePath("data"));
    const QString data = root.filePath("data/zel");

    const QStringList arguments = pasta ? QStringList{"--pasta", chosen.path(), "verificar"} : QStringList{"verificar"};
    const BatchRun run = runBatchAt(bin + "/zel-batch", arguments, environment);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, QStringList{folderLine(pasta ? chosen.path() : data)});
    // With --pasta the user's data folder must not be created at all.
    QCOMPARE(QFileInfo::exists(data), !pasta);
    if (!pasta) {
        // An exact list in QDir's default order by name, so any additional visible file fails the
        // test.
        QCOMPARE(QDir(data).entryList(QDir::Files), (QStringList{"Import.Mdb", FirstRunMarker::kFileName, "ZEL.mdb"}));
        for (const char *folder : {"Remessas", "Retornos", "Ret_Proc", "Reimpressao"})
            QVERIFY2(QFileInfo(data + u'/' + folder).isDir(), folder);
        // The working folders belong in the data folder, not beside the executable.
        QVERIFY(!QFileInfo::exists(bin + "/Remessas"));
    }
}

QTEST_GUILESS_MAIN(BatchVerifyTest)
#include "batch_verify_test.moc"
