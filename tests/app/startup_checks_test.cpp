#include "app/AppContext.h"
#include "app/DatabaseStartup.h"
#include "app/RunMarker.h"
#include "app/StartupTexts.h"
#include "database/Database.h"
#include "support/BatchRun.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <sqlite3.h>

using namespace zel;
using namespace zel::test;
using Depth = DatabaseCheck::Depth;

namespace {

// One opening of a program folder's database as a start does it.
struct Opening {
    explicit Opening(const QString &folder)
        : context(messages, screens, clock, folder)
        , marker(folder)
        , startup(context)
    {
    }
    ~Opening() { Database::close(Database::kMain); }

    ScriptedMessages messages;
    RecordingScreenOpener screens;
    FixedClock clock{QDateTime(QDate(2026, 3, 9), QTime(10, 0))};
    AppContext context;
    RunMarker marker;
    DatabaseStartup startup;
};

// The check the next start of `folder` makes; that start ends normally.
Depth nextStart(const QString &folder, const QStringList &said = {})
{
    Opening opening(folder);
    if (opening.startup.Abre_Banco_Dados(opening.marker) != DatabaseStartup::Outcome::Opened)
        qFatal("database not opened");
    if (opening.messages.texts() != said)
        qFatal("%s", qPrintable(opening.messages.texts().join(u'\n')));
    return opening.startup.depth();
}

// Child modes: a run of the program that opened the database, and another
// program in the middle of a transaction; each says "ready" and waits to be killed.
int openAndWait(const char *folder)
{
    Opening opening(QString::fromLocal8Bit(folder));
    if (opening.startup.Abre_Banco_Dados(opening.marker) != DatabaseStartup::Outcome::Opened)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    QThread::sleep(60);
    return 0;
}

int writeAndWait(const char *file)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(file, &db) != SQLITE_OK
        || sqlite3_exec(db, "BEGIN; DELETE FROM ZEL_Cod_Retorno", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    QThread::sleep(60);
    return 0;
}

// Runs this program in `mode` on `path` and kills it once it is ready.
bool killedAfter(const char *mode, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(mode), path});
    if (!child.waitForStarted() || !child.waitForReadyRead(30000) || child.readAll() != "ready\n")
        return false;
    child.kill();
    return child.waitForFinished();
}

} // namespace

// What each start checks: only what costs little after a run that ended,
// every page (and the totals against the debits) after one that did not,
// and whenever asked.
class StartupChecksTest : public QObject {
    Q_OBJECT

private slots:
    void cleanEndsLeadToLightChecks();
    void killedRunLeadsToAFullCheck();
    void transactionLeftByAnotherProgramLeadsToAFullCheck();
    void fullCheckOnDemandSumsTheTotalsAgain();
    void damageFoundKeepsTheFullCheckForTheNextStart();
    void cutOffFileIsDamaged();
};

void StartupChecksTest::cleanEndsLeadToLightChecks()
{
    TestProgramFolder folder;
    QCOMPARE(runBatch({"--pasta", folder.path(), "verificar"}).exitCode, 0);
    QVERIFY(!QFileInfo::exists(folder.file(RunMarker::kFileName)));
    QCOMPARE(nextStart(folder.path()), Depth::Light);
    QVERIFY(!QFileInfo::exists(folder.file(RunMarker::kFileName)));
    QCOMPARE(nextStart(folder.path()), Depth::Light);
}

void StartupChecksTest::killedRunLeadsToAFullCheck()
{
    TestProgramFolder folder;
    QVERIFY(killedAfter("--open-and-wait", folder.path()));
    QVERIFY(QFileInfo::exists(folder.file(RunMarker::kFileName)));
    QCOMPARE(nextStart(folder.path()), Depth::Full);
    // That start ended normally.
    QCOMPARE(nextStart(folder.path()), Depth::Light);
}

void StartupChecksTest::transactionLeftByAnotherProgramLeadsToAFullCheck()
{
    TestProgramFolder folder;
    const QVariant codes = folder.value("SELECT COUNT(*) FROM ZEL_Cod_Retorno");
    QVERIFY(codes.toInt() > 0);
    QVERIFY(killedAfter("--write-and-wait", folder.database()));
    QVERIFY(QFileInfo(folder.database() + "-journal").size() > 0);
    QCOMPARE(nextStart(folder.path()), Depth::Full);
    QCOMPARE(folder.value("SELECT COUNT(*) FROM ZEL_Cod_Retorno"), codes);
    QVERIFY(!QFileInfo::exists(folder.database() + "-journal"));
}

// A light check leaves totals made out of step alone; the full one asked
// for by zel-batch finds them, sums them again and says so.
void StartupChecksTest::fullCheckOnDemandSumsTheTotalsAgain()
{
    TestProgramFolder folder;
    folder.sql("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Vlr_Debito) VALUES (1, 7, 10), (1, 7, 2.5);"
               "UPDATE ZEL_Lotes SET LT_Total = 1");
    const BatchRun light = runBatch({"--pasta", folder.path(), "verificar"});
    QCOMPARE(light.exitCode, 0);
    QCOMPARE(light.lines.size(), 1);
    QCOMPARE(folder.value("SELECT LT_Total FROM ZEL_Lotes"), QVariant(1));

    const BatchRun full = runBatch({"--pasta", folder.path(), "verificar", "--completo"});
    QCOMPARE(full.exitCode, 0);
    QCOMPARE(full.lines.mid(1), StartupTexts::kTotalsRebuilt.split(u'\r'));
    QCOMPARE(folder.value("SELECT LT_Total FROM ZEL_Lotes"), QVariant(1250));
    QCOMPARE(runBatch({"--pasta", folder.path(), "verificar", "--completo"}).lines.size(), 1);
}

void StartupChecksTest::damageFoundKeepsTheFullCheckForTheNextStart()
{
    TestProgramFolder folder;
    folder.write(RunMarker::kFileName, "1\n");
    folder.sql("CREATE TABLE Copia (A); CREATE INDEX IX_Copia ON Copia (A); INSERT INTO Copia VALUES (1), (2);"
               "PRAGMA writable_schema = ON;"
               "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'Copia') "
               "WHERE name = 'IX_Copia'");
    for (int start = 0; start < 2; ++start) {
        Opening opening(folder.path());
        QCOMPARE(opening.startup.Abre_Banco_Dados(opening.marker), DatabaseStartup::Outcome::Damaged);
        QCOMPARE(opening.startup.depth(), Depth::Full);
        QCOMPARE(opening.messages.texts().last(), StartupTexts::kReplaceDatabase);
    }
    QVERIFY(QFileInfo::exists(folder.file(RunMarker::kFileName)));
}

// A copy that stopped half-way is found by the light check too.
void StartupChecksTest::cutOffFileIsDamaged()
{
    TestProgramFolder folder;
    QByteArray bytes = folder.read("ZEL.mdb");
    bytes.chop(4096);
    folder.write("ZEL.mdb", bytes);
    Opening opening(folder.path());
    QCOMPARE(opening.startup.Abre_Banco_Dados(opening.marker), DatabaseStartup::Outcome::Damaged);
    QCOMPARE(opening.startup.depth(), Depth::Light);
    QVERIFY2(opening.messages.texts().first().startsWith(StartupTexts::kDatabaseDamaged + "11 ==> o arquivo tem "),
             qPrintable(opening.messages.texts().first()));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--open-and-wait") == 0)
        return openAndWait(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--write-and-wait") == 0)
        return writeAndWait(argv[2]);
    StartupChecksTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startup_checks_test.moc"
