/*
 * Checks the exit code zel-batch gives for each way a run can end: 0 done, 1 refused, 2 usage
 * error or unusable folder, 3 left to the user, 75 busy. For the busy case the test program starts
 * itself a second time as a process that takes the folder's lock, says so on its standard output
 * and sleeps until killed. The main function at the end chooses between that role and running the
 * tests. The last test checks that successful runs print nothing on standard error.
 */
#include "app/InstanceLock.h"
#include "support/BatchRun.h"
#include "support/Fixtures.h"
#include "support/TestProgramFolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace zel;
using namespace zel::test;

namespace {

// First argument that turns this test program into the lock holder; the folder follows it.
const QString kHoldLock = QStringLiteral("--hold-lock");
// Compared character by character, so the trailing space and the double space belong to the
// expected text.
const QStringList kBusy{"Atenção! Já existe uma chamada para este programa ativa nesta máquina. ",
                        "Esta 2ª chamada  será abortada."};

// Another copy of the program on the folder: a process of its own that takes
// the folder's lock as the program does and keeps it until it is killed.
class LockHolder {
public:
    // Returns once the child has reported the lock or failed to within 30 seconds. A child that
    // cannot take the lock exits without a word, which leaves held() false, so a test must check
    // held() before relying on the lock.
    explicit LockHolder(const QString &folder)
    {
        m_process.start(QCoreApplication::applicationFilePath(), {kHoldLock, folder});
        m_held = m_process.waitForReadyRead(30000) && m_process.readAll().startsWith("held");
    }
    ~LockHolder() { kill(); }
    bool held() const { return m_held; }
    void kill()
    {
        // A killed process runs no cleanup of its own, which is how the lock file gets left
        // behind. Waiting without limit makes sure the process is gone on return. A second call,
        // from the destructor, finds nothing running and does nothing.
        m_process.kill();
        m_process.waitForFinished(-1);
    }

private:
    QProcess m_process;
    bool m_held = false;
};

// The child's side of LockHolder. The lock is a local variable that the endless loop keeps alive,
// so it is held until the process dies.
int holdLock(const char *folder)
{
    InstanceLock lock(QString::fromLocal8Bit(folder));
    if (lock.acquire() != InstanceLock::Result::Acquired)
        return 1;
    std::puts("held");
    // Standard output is a pipe here and so is buffered; without the flush the parent would wait
    // its 30 seconds and never see the word.
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

QStringList on(const TestProgramFolder &folder, const QStringList &arguments)
{
    return QStringList{"--pasta", folder.path()} + arguments;
}

} // namespace

class BatchExitCodesTest : public QObject {
    Q_OBJECT

private slots:
    // When this fails, Qt Test skips the other tests, so a missing executable is reported once.
    void initTestCase() { QVERIFY(QFile::exists(QStringLiteral(ZEL_BATCH_EXECUTABLE))); }

    // One exit code for each way a run ends, whatever the command.
    void exitCodes_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("done") << "" << QStringList{"verificar"} << 0;
        QTest::newRow("refused: lot number taken")
            << "lot7" << QStringList{"lote", "--empresa", "1", "--lote", "7"} << 1;
        // Lot 9 is free, but 6000 is over the 5.000,00 above which the program asks, and there is
        // no --confirmar to answer it.
        QTest::newRow("refused: question not answered")
            << "lot7" << QStringList{"lote", "--empresa", "1", "--lote", "9", "--valor", "6000"} << 1;
        QTest::newRow("usage error") << "" << QStringList{"lote", "--empresa", "1"} << 2;
        QTest::newRow("unusable folder") << "no database" << QStringList{"verificar"} << 2;
        QTest::newRow("left to the user: a return that cannot leave its folder")
            << "no Ret_Proc" << QStringList{"importar", "CLI.Cad"} << 3;
    }
    void exitCodes()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        TestProgramFolder folder({"Ret_Proc"});
        if (setup == u"lot7")
            folder.sql(fixture(QStringLiteral("lot7.sql")));
        if (setup == u"no database")
            QFile::remove(folder.database());
        // A plain file takes the place of the folder, so nothing can be moved into it. The client
        // file holds one record: a name padded to 55 columns, then the account.
        if (setup == u"no Ret_Proc") {
            QDir(folder.file("Ret_Proc")).removeRecursively();
            folder.write("Ret_Proc", "not a folder");
            folder.write("CLI.Cad", QByteArray("ana").leftJustified(55, ' ') + "1234566\r\n");
            arguments.last() = folder.file(arguments.last());
        }
        const BatchRun run = runBatch(on(folder, arguments));
        QCOMPARE(run.exitCode, exitCode);
        // Both runs ending in 2 differ here: the usage error writes on standard error, the missing
        // database does not.
        QCOMPARE(run.errors.isEmpty(), exitCode != 2 || setup == u"no database");
    }

    // Another copy on the folder makes every run busy, --esperar included
    // when it holds on; once that copy is gone (killed, its lock file left
    // behind) the folder is free again, also for a run that was waiting.
    void busyWhileAnotherCopyHoldsTheFolder()
    {
        TestProgramFolder folder;
        {
            LockHolder holder(folder.path());
            QVERIFY(holder.held());
            const BatchRun busy = runBatch(on(folder, {"verificar"}));
            QCOMPARE(busy.exitCode, 75);
            QCOMPARE(busy.lines.mid(1), kBusy);
            QCOMPARE(busy.errors, QStringList{});
            QCOMPARE(runBatch(on(folder, {"--esperar", "1", "verificar"})).exitCode, 75);
            holder.kill();
            // The file is still there and the next run succeeds, so its mere presence must not
            // count as a lock.
            QVERIFY(QFile::exists(folder.file(InstanceLock::kFileName)));
            QCOMPARE(runBatch(on(folder, {"verificar"})).exitCode, 0);
        }
        LockHolder holder(folder.path());
        QVERIFY(holder.held());
        QProcess waiting;
        // Started directly because the holder has to be killed while this run is still waiting.
        waiting.start(QStringLiteral(ZEL_BATCH_EXECUTABLE), on(folder, {"--esperar", "60", "verificar"}));
        QVERIFY(waiting.waitForStarted());
        // Still running after 1.5 seconds, the process is waiting for the lock. It must then end
        // within 30 seconds of the kill, well before its 60 seconds are up, so it noticed the
        // release.
        QVERIFY(!waiting.waitForFinished(1500));
        holder.kill();
        QVERIFY(waiting.waitForFinished(30000));
        QCOMPARE(waiting.exitCode(), 0);
    }

    // A run that succeeds writes nothing on standard error, also with no
    // XDG_RUNTIME_DIR (as under cron) and for a report, which draws with Qt's fonts.
    void standardErrorStaysEmptyOnSuccess()
    {
        TestProgramFolder folder;
        folder.sql(fixture(QStringLiteral("lot7.sql")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        for (const QStringList &arguments :
             {QStringList{"verificar"}, QStringList{"relatorio", "clientes", "--pdf", folder.file("c.pdf")},
              QStringList{"relatorio", "bordero", "--empresa", "1", "--lote", "7", "--pdf", folder.file("b.pdf")}}) {
            const BatchRun run = runBatchAt(QStringLiteral(ZEL_BATCH_EXECUTABLE), on(folder, arguments), environment);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.errors, QStringList{});
        }
    }
};

int main(int argc, char **argv)
{
    // Decided before Qt Test sees the arguments, since it would take --hold-lock for an option of
    // its own.
    if (argc == 3 && kHoldLock == QLatin1String(argv[1]))
        return holdLock(argv[2]);
    QCoreApplication application(argc, argv);
    BatchExitCodesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "batch_exit_codes_test.moc"
