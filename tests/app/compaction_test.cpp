/*
 * Checks that compaction keeps the rows of the database when it succeeds, fails or is killed at
 * one of its steps. fill builds a database and returns its sorted rows as the reference; rowsOf
 * reads them back, and verifyCleanCompaction shows that a further run succeeds and leaves no
 * copies. Failures are thrown from the step hook in this process. Kills need a second process, so
 * the test starts its own executable with --hang-at, which main passes to hangAt.
 */
#include "app/Compaction.h"
#include "base/FileAccessError.h"
#include "database/Database.h"
#include "database/SqlError.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <thread>

using namespace zel;
using namespace zel::test;

namespace {

using Step = Compaction::Step;

// The failure and kill tests both take their rows from this list, so a step absent here is tested
// by neither.
const QList<std::pair<Step, const char *>> kSteps{{Step::ClearLeftovers, "clear leftovers"},
                                                  {Step::Check, "check"},
                                                  {Step::CopySpare, "copy spare"},
                                                  {Step::Compact, "compact"},
                                                  {Step::Flush, "flush"},
                                                  {Step::Replace, "replace"},
                                                  {Step::RemoveSpare, "remove spare"}};

// A database with rows to keep and free pages to compact away.
QStringList fill(const TestProgramFolder &folder)
{
    {
        // The block ends the life of the handle and the query before the connection is closed,
        // since Qt wants no user of a connection left when it is removed.
        const QSqlDatabase db = Database::open(folder.database(), "fill");
        // One transaction around the inserts and the delete avoids a separate commit for each of
        // the 2000 rows.
        Database::exec(db, "BEGIN");
        QSqlQuery insert = Database::prepare(db, "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES (?, ?)");
        for (int i = 0; i < 2000; ++i)
            Database::run(insert, {QString::number(1000000 + i), QString(30, QChar(u'A' + i % 26))});
        // 1000000 leaves remainder 1, so the rows with i = 2, 5, 8 and so on go: 666 of 2000,
        // leaving 1334 spread over the whole table.
        Database::exec(db, "DELETE FROM ZEL_Clientes WHERE CAST(CL_Cta_Corrente AS INTEGER) % 3 = 0");
        Database::exec(db, "COMMIT");
    }
    Database::close("fill");
    return folder.rows("SELECT CL_Cta_Corrente || CL_Nome FROM ZEL_Clientes ORDER BY 1");
}

// The rows of the database file, after checking that the engine finds it sound.
QStringList rowsOf(const QString &file)
{
    QStringList rows;
    {
        const QSqlDatabase db = Database::open(file, "check");
        // The word returned here matches no real row, so the caller's comparison fails and shows
        // the cause.
        if (Database::scalar(db, "PRAGMA integrity_check").toString() != QLatin1String("ok"))
            return {"damaged"};
        QSqlQuery query = Database::exec(db, "SELECT CL_Cta_Corrente || CL_Nome FROM ZEL_Clientes ORDER BY 1");
        while (query.next())
            rows << query.value(0).toString();
    }
    Database::close("check");
    return rows;
}

// Sets no hook, so the run goes through to its end from whatever state an earlier failure or kill
// left in the folder.
void verifyCleanCompaction(const TestProgramFolder &folder, const QStringList &rows)
{
    Compaction(folder.path()).Compacta_Banco();
    QCOMPARE(rowsOf(folder.database()), rows);
    QVERIFY(!QFileInfo::exists(folder.file(Compaction::kSpareName)));
    QVERIFY(!QFileInfo::exists(folder.file(Compaction::kTemporaryName)));
}

} // namespace

class CompactionTest : public QObject {
    Q_OBJECT

private slots:
    void compactsAndKeepsEveryRow();
    void failureAtEveryStep_data();
    void failureAtEveryStep();
    void killAtEveryStep_data();
    void killAtEveryStep();
    void damagedDatabaseIsNotTouched();
    void spareIsPutBackWhenTheDatabaseIsMissing();
};

void CompactionTest::compactsAndKeepsEveryRow()
{
    TestProgramFolder folder;
    const QStringList rows = fill(folder);
    // Taken before compacting, as the file at this path is replaced by the smaller one.
    const qint64 before = QFileInfo(folder.database()).size();
    verifyCleanCompaction(folder, rows);
    QVERIFY(QFileInfo(folder.database()).size() < before);
}

void CompactionTest::failureAtEveryStep_data()
{
    QTest::addColumn<Step>("failing");
    for (const auto &[step, name] : kSteps)
        QTest::newRow(name) << step;
}

void CompactionTest::failureAtEveryStep()
{
    QFETCH(Step, failing);
    TestProgramFolder folder;
    const QStringList rows = fill(folder);
    Compaction compaction(folder.path());
    // Throwing as the step is reached makes it fail; the steps before it run for real.
    compaction.setStepHook([failing](Step step) {
        if (step == failing)
            throw FileAccessError("injected");
    });
    QVERIFY_THROWS_EXCEPTION(FileAccessError, compaction.Compacta_Banco());
    // Holds on both sides of the replacement, because compaction changes the layout of the file
    // and not its rows.
    QCOMPARE(rowsOf(folder.database()), rows);
    // Until the database is replaced, a failure gives back the room its copies took.
    if (failing != Step::RemoveSpare) {
        QVERIFY(!QFileInfo::exists(folder.file(Compaction::kSpareName)));
        QVERIFY(!QFileInfo::exists(folder.file(Compaction::kTemporaryName)));
    }
    verifyCleanCompaction(folder, rows);
}

void CompactionTest::killAtEveryStep_data()
{
    failureAtEveryStep_data();
}

// The compaction runs in a child process that is killed when it reaches the
// step; a half-written temporary file is left as a kill inside a step would.
void CompactionTest::killAtEveryStep()
{
    QFETCH(Step, failing);
    TestProgramFolder folder;
    const QStringList rows = fill(folder);
    QProcess child;
    // With the program name these make the four arguments main looks for. The step travels as its
    // enum number.
    child.start(QCoreApplication::applicationFilePath(), {"--hang-at", QString::number(int(failing)), folder.path()});
    QVERIFY(child.waitForStarted());
    // The child prints only once it has reached the step, so the kill cannot land at an earlier
    // point.
    QVERIFY(child.waitForReadyRead(30000));
    QCOMPARE(child.readAll(), QByteArray("ready\n"));
    // Unlike the injected exception, a kill gives the child no chance to unwind or clean up.
    child.kill();
    QVERIFY(child.waitForFinished());

    const QString temporary = folder.file(Compaction::kTemporaryName);
    if (QFileInfo::exists(temporary))
        QVERIFY(QFile::resize(temporary, QFileInfo(temporary).size() / 2));
    // Checked before the next compaction, so the database must be whole as the kill left it,
    // without any repair.
    QCOMPARE(rowsOf(folder.database()), rows);
    verifyCleanCompaction(folder, rows);
}

void CompactionTest::damagedDatabaseIsNotTouched()
{
    TestProgramFolder folder;
    // 8192 letters are no database. The error must be an SqlError, the bytes must stay the same
    // and no spare may remain.
    folder.write("ZEL.mdb", QByteArray(8192, 'x'));
    QVERIFY_THROWS_EXCEPTION(SqlError, Compaction(folder.path()).Compacta_Banco());
    QCOMPARE(folder.read("ZEL.mdb"), QByteArray(8192, 'x'));
    QVERIFY(!QFileInfo::exists(folder.file(Compaction::kSpareName)));
}

void CompactionTest::spareIsPutBackWhenTheDatabaseIsMissing()
{
    TestProgramFolder folder;
    const QStringList rows = fill(folder);
    // Imitates a stop that left only the spare copy; the next run must restore the database from
    // it.
    QVERIFY(QFile::rename(folder.database(), folder.file("zel_nc.mdb")));
    verifyCleanCompaction(folder, rows);
}

// Child mode: compact the folder and stop dead at the given step.
static int hangAt(int step, const char *folder)
{
    Compaction compaction(QString::fromLocal8Bit(folder));
    compaction.setStepHook([step](Step current) {
        if (int(current) != step)
            return;
        std::fputs("ready\n", stdout);
        // Output to a pipe is buffered, so without the flush the parent would wait for a line that
        // never arrives.
        std::fflush(stdout);
        // Far longer than the parent waits, so the process is still at this step when it is
        // killed.
        std::this_thread::sleep_for(std::chrono::hours(1));
    });
    compaction.Compacta_Banco();
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Decided before qExec, which would otherwise try to read --hang-at as a test option.
    if (argc == 4 && std::strcmp(argv[1], "--hang-at") == 0)
        return hangAt(std::atoi(argv[2]), argv[3]);
    CompactionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "compaction_test.moc"
