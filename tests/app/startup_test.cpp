/*
 * Runs the start-up steps against prepared program folders and compares the messages, files and
 * database rows they leave with the expected ones. Apart from the version text, a test sets up its
 * folder, builds a Run on it, queues the answers to the questions it expects and then calls the
 * steps it is about, in the order offerCompaction, checkInstance, openEnvironment. The folder is
 * declared before the Run and so outlives it. Two Runs on one folder stand for two copies of the
 * program, or for two successive starts when the first has its own scope. Texts are compared to
 * the letter, carriage returns and spaces included.
 */
#include "app/AppContext.h"
#include "app/InstanceLock.h"
#include "app/RunMarker.h"
#include "app/Startup.h"
#include "app/StartupTexts.h"
#include "base/Files.h"
#include "database/Database.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScreenModeName.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace zel;
using namespace zel::test;

namespace {

// One run of the program on a test folder.
struct Run {
    explicit Run(const TestProgramFolder &folder)
        : context(messages, screens, clock, folder.path())
        , startup(context)
    {
    }
    // Runs at the end of a test even when a check has failed and left it early, or when the start
    // itself was refused, so shutdown() has to cope with a start-up that got only part of the way.
    ~Run()
    {
        // Shutting down first lets verify() take in whatever the shutdown itself shows.
        startup.shutdown();
        messages.verify();
    }

    // The order of these members matters: context is built from the three before it and startup
    // from context. Destruction runs the other way round, so startup goes while everything it
    // refers to still exists.
    ScriptedMessages messages;
    RecordingScreenOpener screens;
    // Time stands still for whatever reads this clock, so those results do not change with the day
    // the tests run.
    FixedClock clock{QDateTime(QDate(2026, 3, 9), QTime(10, 0))};
    AppContext context;
    Startup startup;
};

bool runningAsRoot()
{
#ifdef Q_OS_UNIX
    // The effective user counts, not the one who logged in, because file access is judged by it.
    // Mode bits do not stop root, so the tests that take permissions away skip themselves then.
    return ::geteuid() == 0;
#else
    return false;
#endif
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data fills a
// table first, and the slot of the same name without that ending then runs once for each row.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void versionText();
    void firstStartCreatesParametersFoldersAndMarker();
    void firstRunNoticeYesEndsButIsNotShownAgain();
    void existingParameterRowIsKept();
    void missingDatabaseEndsTheProgram();
    void unusableDatabaseFile_data();
    void unusableDatabaseFile();
    void damagedDatabaseGivesOneMessagePerProblem();
    void databaseLockedByAnotherProgramIsNotCalledDamaged();
    void yearFirstShortDateIsRefused();
    void secondCopyIsRefused();
    void staleLockIsRecovered_data();
    void staleLockIsRecovered();
    void staleLockWithoutRoomIsNoRunningCopy();
    void compactionOffer_data();
    void compactionOffer();
    void compactionThatCannotRemoveTheSpareEnds();
    void compactionWhileAnotherCopyRunsEnds();
    void activationAsksForTheMandatoryScreens_data();
    void activationAsksForTheMandatoryScreens();
    void refusedProbeFolderClosesTheProgram();
    void filesWithoutPermission_data();
    void filesWithoutPermission();
};

void StartupTest::versionText()
{
    QCOMPARE(Startup::versionText(), QStringLiteral("ZEL ( Versão 1.0.0 )"));
}

// The whole sequence on a fresh folder. Answering No lets the start go on both times: it declines
// the compaction, and it declines to end the program at the first-run notice.
void StartupTest::firstStartCreatesParametersFoldersAndMarker()
{
    TestProgramFolder folder;
    Run run(folder);
    run.messages.setNextAnswer(Answer::No); // compaction
    run.messages.setNextAnswer(Answer::No); // first-run notice
    QVERIFY(run.startup.offerCompaction());
    QVERIFY(run.startup.checkInstance());
    QVERIFY(run.startup.openEnvironment());

    QCOMPARE(run.messages.shown().size(), 2);
    // Index 0 holds the compaction question, so the notice is the second message.
    const Message notice = run.messages.shown().at(1);
    QCOMPARE(notice.text, StartupTexts::kFirstRun);
    QCOMPARE(notice.icon, MessageIcon::Information);
    QCOMPARE(notice.buttons, MessageButtons::YesNo);
    QVERIFY(notice.text.contains(QStringLiteral("\r         você deverá")));

    // The stored paths begin with the folder in native separators, while the part added to it
    // keeps its forward slash.
    const QString base = QDir::toNativeSeparators(folder.path());
    const QString root = QDir::toNativeSeparators(QDir::rootPath());
    // One string per row, its columns joined by a bar. For a folder /tmp/x on Unix the single row
    // reads /tmp/x/Remessas|/tmp/x/Retornos|/|/tmp/x/Reimpressao.
    QCOMPARE(folder.rows("SELECT * FROM ZEL_Parametro"),
             QStringList{base + "/Remessas|" + base + "/Retornos|" + root + "|" + base + "/Reimpressao"});
    // Ret_Proc is created although no column of the row names it, and Init.log is what keeps the
    // notice from coming again.
    for (const char *name : {"Remessas", "Retornos", "Ret_Proc", "Reimpressao", "Init.log"})
        QVERIFY2(QFileInfo::exists(folder.file(QLatin1String(name))), name);
    QCOMPARE(run.context.parameters().remittances, base + "/Remessas");
    QCOMPARE(run.context.parameters().transferProgram, root);
    // The default transfer program is the root folder, not a program file. Whether that counts as
    // valid depends on how files::fileExists treats a folder, so the expectation is asked of the
    // same helper.
    QCOMPARE(run.context.parametersInvalid(), !files::fileExists(root));
    QVERIFY(run.context.database().isOpen());
}

// Yes to the notice ends the start, but Init.log is written all the same, so the next start goes
// through without a question.
void StartupTest::firstRunNoticeYesEndsButIsNotShownAgain()
{
    // The inner scope ends the first Run and with it its hold on the folder; otherwise the second
    // checkInstance() would be refused as another running copy.
    TestProgramFolder folder;
    {
        Run first(folder);
        first.messages.setNextAnswer(Answer::Yes);
        QVERIFY(first.startup.checkInstance());
        QVERIFY(!first.startup.openEnvironment());
        QVERIFY(QFileInfo::exists(folder.file("Init.log")));
    }
    Run second(folder);
    QVERIFY(second.startup.checkInstance());
    QVERIFY(second.startup.openEnvironment());
    QVERIFY(second.messages.shown().isEmpty());
}

void StartupTest::existingParameterRowIsKept()
{
    TestProgramFolder folder;
    // The capitals differ from those of Init.log on purpose: no notice may appear, so the name has
    // to be found without regard to case, even where the file system tells them apart.
    folder.write("init.LOG", {});
    folder.write("edi/transfer.exe", "x");
    // The first two folders and the transfer program exist; only the reprints folder is missing,
    // so it alone accounts for parametersInvalid() below.
    folder.setParametros(folder.path(), folder.path(), folder.file("edi/transfer.exe"), folder.path() + "/gone");
    Run run(folder);
    QVERIFY(run.startup.checkInstance());
    QVERIFY(run.startup.openEnvironment());
    QVERIFY(run.messages.shown().isEmpty());
    QCOMPARE(folder.rows("SELECT * FROM ZEL_Parametro").size(), 1);
    QCOMPARE(run.context.parameters().reprints, folder.path() + "/gone");
    QVERIFY(run.context.parametersInvalid());
    // A missing folder named in an existing row is reported as invalid and not replaced by the
    // default one. Ret_Proc, which the row does not name, is still created.
    QVERIFY(!QFileInfo::exists(folder.file("Reimpressao")));
    QVERIFY(QFileInfo::exists(folder.file("Ret_Proc")));
}

// Taking the lock needs no database, so checkInstance() passes. Opening the environment is what
// fails, with a single error message and no first-run notice.
void StartupTest::missingDatabaseEndsTheProgram()
{
    TestProgramFolder folder;
    QVERIFY(QFile::remove(folder.database()));
    Run run(folder);
    QVERIFY(run.startup.checkInstance());
    QVERIFY(!run.startup.openEnvironment());
    QCOMPARE(run.messages.texts(),
             QStringList{"O Banco de Dados ( ZEL.Mdb ) não foi encontrado.\rO programa será finalizado..."});
    QCOMPARE(run.messages.shown().first().icon, MessageIcon::Error);
    QCOMPARE(run.messages.shown().first().title, QStringLiteral("Mensagem"));
}

void StartupTest::unusableDatabaseFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("number");
    // The number of damage messages expected before the closing advice.
    QTest::addColumn<int>("problems");
    // These bytes lack the header string that a SQLite file starts with, and SQLite reports that
    // as error 26, SQLITE_NOTADB.
    QTest::newRow("not a database") << QByteArray(4096, 'z') << "26" << 1;
    // The explicit length of 16 keeps the zero byte that ends the header string. The 0xff bytes
    // after it fill the remaining header fields with impossible values, so a right beginning alone
    // does not make the file pass.
    QTest::newRow("empty header page") << QByteArray("SQLite format 3\0", 16) + QByteArray(200, '\xff') << "26" << 1;
    // A sound but empty file lacks the four delivered tables.
    QTest::newRow("empty file") << QByteArray() << "1" << 4;
}

void StartupTest::unusableDatabaseFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, number);
    QFETCH(int, problems);
    TestProgramFolder folder;
    folder.write("ZEL.mdb", bytes);
    Run run(folder);
    QVERIFY(run.startup.checkInstance());
    QVERIFY(!run.startup.openEnvironment());
    const QStringList texts = run.messages.texts();
    // One message per problem plus the closing advice: for the empty file 4 + 1 = 5.
    QCOMPARE(texts.size(), problems + 1);
    // A file that is refused must stay as it was found; the empty one is still 0 bytes long, with
    // no tables created in it.
    QCOMPARE(folder.read("ZEL.mdb"), bytes);
    QVERIFY2(texts.first().startsWith("Banco de Dados avariado...\rNúmero do erro: " + number + " ==> "),
             qPrintable(texts.first()));
    QCOMPARE(texts.last(),
             QStringLiteral("Subtitua o Banco de Dados atual,\rpor sua cópia de segurança..."
                            "\r\rO programa agora, será finalizado..."));
}

void StartupTest::damagedDatabaseGivesOneMessagePerProblem()
{
    TestProgramFolder folder;
    // The damage goes into a table of its own, so the delivered tables stay whole and only the
    // reading of every page can find it.
    folder.sql("CREATE TABLE Filler (Text VARCHAR(200))");
    int root = 0;
    int pageSize = 0;
    {
        const QSqlDatabase db = Database::open(folder.database(), "fill");
        QSqlQuery insert = Database::prepare(db, "INSERT INTO Filler VALUES (?)");
        // 400 rows of 150 letters make 60,000 characters, far more than one page of SQLite's usual
        // 4096 bytes. The table therefore needs several leaves, and its root becomes an interior
        // page.
        for (int i = 0; i < 400; ++i)
            Database::run(insert, {QString(150, QChar(u'a' + i % 26))});
        root = Database::scalar(db, "SELECT rootpage FROM sqlite_master WHERE name = 'Filler'").toInt();
        pageSize = Database::scalar(db, "PRAGMA page_size").toInt();
    }
    // The handle and the query went out of scope above, so nothing uses the connection any more
    // when it is closed. It has to be closed before the file's bytes are read and rewritten.
    Database::close("fill");
    // The table's root page points to its leaves; send its right-most child pointer nowhere.
    QByteArray bytes = folder.read("ZEL.mdb");
    // SQLite numbers its pages from 1, so page 7 with 4096-byte pages starts at 6 * 4096 = 24576.
    // Page 1 also carries the file header and would need a further offset, but it belongs to the
    // schema table and is never this table's root.
    const qsizetype header = qsizetype(root - 1) * pageSize;
    // 0x05 marks an interior table page. A table that fitted one leaf would have 0x0d here and no
    // child pointer to damage.
    QCOMPARE(int(bytes.at(header)), 0x05);
    // Bytes 8 to 11 of an interior page hold the right-most child as a big-endian number.
    // 0x7fffff00 is page 2147483392, far past the end of this file. The length is given because
    // the last byte is zero.
    bytes.replace(header + 8, 4, QByteArray("\x7f\xff\xff\x00", 4));
    folder.write("ZEL.mdb", bytes);
    // A run that did not end left its mark: this start reads every page.
    folder.write(RunMarker::kFileName, "1\n");

    Run run(folder);
    QVERIFY(run.startup.checkInstance());
    QVERIFY(!run.startup.openEnvironment());
    const QStringList texts = run.messages.texts();
    // One bad pointer makes two problems: the root names a page that does not exist, and the leaf
    // that only this pointer reached now belongs to nothing. With the closing advice that is three
    // messages. Error 11 is SQLITE_CORRUPT.
    QCOMPARE(texts.size(), 3);
    QVERIFY2(texts.at(0).startsWith("Banco de Dados avariado...\rNúmero do erro: 11 ==> On tree page "),
             qPrintable(texts.at(0)));
    QVERIFY2(texts.at(1).startsWith("Banco de Dados avariado...\rNúmero do erro: 11 ==> Page "),
             qPrintable(texts.at(1)));
    QCOMPARE(texts.last(), StartupTexts::kReplaceDatabase);
}

void StartupTest::databaseLockedByAnotherProgramIsNotCalledDamaged()
{
    TestProgramFolder folder;
    const QByteArray before = folder.read("ZEL.mdb");
    {
        const QSqlDatabase other = Database::open(folder.database(), "other-program");
        // With SQLite's rollback journal, an exclusive transaction keeps other connections even
        // from reading, so the start cannot look at the tables at all.
        Database::exec(other, "BEGIN EXCLUSIVE");
        Run run(folder);
        QVERIFY(run.startup.checkInstance());
        QVERIFY(!run.startup.openEnvironment());
        QCOMPARE(run.messages.texts(), QStringList{StartupTexts::kDatabaseInUse});
        // The lock has to last until openEnvironment() has returned; it is given up only after the
        // message has been checked.
        Database::exec(other, "ROLLBACK");
    }
    Database::close("other-program");
    // The refused start wrote nothing, and the other program's transaction was empty and rolled
    // back, so the bytes must be the same.
    QCOMPARE(folder.read("ZEL.mdb"), before);
}

void StartupTest::yearFirstShortDateIsRefused()
{
    TestProgramFolder folder;
    Run run(folder);
    // Stands in for the system's short date format: 9 March 2026 would come out as 2026-03-09.
    run.startup.setShortDateText([](const QDate &date) { return date.toString("yyyy-MM-dd"); });
    QVERIFY(!run.startup.openEnvironment());
    QCOMPARE(run.messages.texts(), QStringList{StartupTexts::kDateFormat});
    // The date format is judged before the database is opened, so a refusal leaves no connection
    // behind.
    QVERIFY(!run.context.database().isOpen());
}

void StartupTest::secondCopyIsRefused()
{
    TestProgramFolder folder;
    Run first(folder);
    QVERIFY(first.startup.checkInstance());
    Run second(folder);
    QVERIFY(!second.startup.checkInstance());
    QCOMPARE(second.messages.texts(),
             QStringList{"Atenção! Já existe uma chamada para este programa ativa nesta máquina. \r"
                         "Esta 2ª chamada  será abortada."});
    // Shutting down gives up the lock, and the refused copy can then ask again with the same
    // object. Run's destructor calls shutdown() once more, so a second call must do no harm.
    first.startup.shutdown();
    QVERIFY(second.startup.checkInstance());
}

// Who holds a lock file found in the folder. A lock file that names no
// process is a copy that has just made it, until it has been so for longer
// than the grace period; a holder on another machine (a shared folder) is
// never known gone; a number that another program runs now is no holder.
void StartupTest::staleLockIsRecovered_data()
{
    // A complete lock file has three lines: process number, program name and machine name.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("ageSeconds");
    // True when the lock found is taken over and the start goes on, false when its holder counts
    // as a running copy.
    QTest::addColumn<bool>("recovered");
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    const QByteArray live = QByteArray::number(QCoreApplication::applicationPid());
    // Half a minute past the grace period, so an unreadable holder is clearly too old.
    const int old = InstanceLock::kUnknownHolderGraceSeconds + 30;
    QTest::newRow("holder gone") << QByteArray("2147483000\nzel\n") + here + "\n" << 0 << true;
    QTest::newRow("damaged, old") << QByteArray("\x01\x02garbage") << old << true;
    QTest::newRow("empty, old") << QByteArray() << old << true;
    QTest::newRow("empty, just made") << QByteArray() << 0 << false;
    // Five seconds short of the limit leave room for the test's own running time; nearer to it, a
    // slow machine could push the file past the grace.
    QTest::newRow("empty, within the grace") << QByteArray() << InstanceLock::kUnknownHolderGraceSeconds - 5 << false;
    QTest::newRow("damaged, just made") << QByteArray("\x01\x02garbage") << 1 << false;
    // A negative age puts the file's time an hour into the future, which must count as new and not
    // as old.
    QTest::newRow("empty, dated ahead") << QByteArray() << -3600 << false;
    const QByteArray program = QCoreApplication::applicationName().toUtf8();
    // Number, name and machine all match this very test process, so the holder is alive, and a
    // day's age does not count against it.
    QTest::newRow("live holder here, old") << live + "\n" + program + "\n" + here + "\n" << 86400 << false;
    // The number is again that of this process, but the name in the file is not the one it runs
    // under, so the lock's owner is gone.
    QTest::newRow("its number run by another program now") << live + "\nzel\n" + here + "\n" << 0 << true;
    QTest::newRow("holder on another machine, old") << live + "\nzel\noutra-mesa\n" << 86400 << false;
    // Even a number that no process here has proves nothing about another machine.
    QTest::newRow("unknown pid on another machine") << QByteArray("2147483000\nzel\noutra-mesa\n") << 86400 << false;
}

void StartupTest::staleLockIsRecovered()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, ageSeconds);
    QFETCH(bool, recovered);
    TestProgramFolder folder;
    folder.write(InstanceLock::kFileName, contents);
    QFile lock(folder.file(InstanceLock::kFileName));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    // Set after the contents, because writing stamps the file with the present time. An age of
    // 86400 gives yesterday, and -3600 gives an hour from now.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    lock.close();
    QFile::setPermissions(folder.file(InstanceLock::kFileName), QFile::ReadOwner | QFile::WriteOwner);
    Run run(folder);
    QCOMPARE(run.startup.checkInstance(), recovered);
    if (recovered) {
        QVERIFY(run.messages.shown().isEmpty());
        return;
    }
    QCOMPARE(run.messages.texts(),
             QStringList{"Atenção! Já existe uma chamada para este programa ativa nesta máquina. \r"
                         "Esta 2ª chamada  será abortada."});
    // A refused copy must leave the holder's lock file exactly as it was.
    QCOMPARE(folder.read(InstanceLock::kFileName), contents);
}

// A lock left by a process that is gone, on a disk with no room for a new
// lock file (here a file-size limit), is not taken for a running copy.
void StartupTest::staleLockWithoutRoomIsNoRunningCopy()
{
    TestProgramFolder folder;
    folder.write(InstanceLock::kFileName,
                 QByteArray("2147483000\nzel\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    Run run(folder);
    // Starts as true so that only a real refusal passes. The value is carried out of the block
    // because the limit ends there and the checks should run without it.
    bool started = true;
    {
        const FileSizeLimit limit(8);
        started = run.startup.checkInstance();
    }
    QVERIFY(!started);
    // value(0) gives an empty string when there was no message, so the check fails cleanly where
    // at(0) would stop the program.
    QVERIFY2(run.messages.texts().value(0).startsWith(u"Não é possível gravar na pasta do programa"_qs),
             qPrintable(run.messages.texts().value(0)));
}

void StartupTest::compactionOffer_data()
{
    // The answers are queued in the order of the questions: compaction first and, only after a
    // Yes, whether a backup exists. No to the second ends the start, while No to the first merely
    // skips the compaction.
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("no") << QList<Answer>{Answer::No} << true << QStringList{StartupTexts::kCompactQuestion};
    QTest::newRow("yes, no backup") << QList<Answer>{Answer::Yes, Answer::No} << false
                                    << QStringList{StartupTexts::kCompactQuestion, StartupTexts::kBackupQuestion,
                                                   "Favor providenciar o backup!"};
    QTest::newRow("yes, backup done") << QList<Answer>{Answer::Yes, Answer::Yes} << true
                                      << QStringList{StartupTexts::kCompactQuestion, StartupTexts::kBackupQuestion,
                                                     "Arquivo compactado com sucesso!"};
}

void StartupTest::compactionOffer()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, goesOn);
    QFETCH(QStringList, texts);
    TestProgramFolder folder;
    // This row is looked for at the end, to show that the data survived whichever way the offer
    // went.
    folder.sql("INSERT INTO ZEL_Empresa (EM_Nome, EM_Sigla) VALUES ('ALFA', 'AL')");
    // A spare file left by an earlier compaction; a new one has to clear it away before it can use
    // the name.
    folder.write("zel_nc.mdb", "left over");
    // Suppresses the first-run notice, which would otherwise need an answer of its own in
    // openEnvironment().
    folder.write("Init.log", {});
    Run run(folder);
    for (Answer answer : answers)
        run.messages.setNextAnswer(answer);
    QCOMPARE(run.startup.offerCompaction(), goesOn);
    QCOMPARE(run.messages.texts(), texts);

    const Message first = run.messages.shown().first();
    QCOMPARE(first.title, QStringLiteral("Compactação do Banco de Dados"));
    QCOMPARE(first.defaultAnswer, Answer::No);
    QCOMPARE(first.icon, MessageIcon::Question);
    // Both rows that begin with Yes give three texts; the plain No gives one and has no second
    // question to look at.
    if (texts.size() > 2) {
        QCOMPARE(run.messages.shown().at(1).title, QStringLiteral("Backup"));
        QCOMPARE(run.messages.shown().at(1).defaultAnswer, Answer::No);
        QCOMPARE(run.messages.shown().last().icon, MessageIcon::Exclamation);
        QCOMPARE(run.messages.shown().last().title, kAppTitle);
    }
    // The old spare stays unless the compaction really runs. One answer: it stays. Yes and No: two
    // answers but goesOn is false, so it stays. Yes and Yes: both conditions are false, so it must
    // be gone.
    QCOMPARE(QFileInfo::exists(folder.file("zel_nc.mdb")), answers.size() < 2 || !goesOn);
    // Done also after the offer has ended the start, to show that the database was left usable.
    QVERIFY(run.startup.checkInstance());
    QVERIFY(run.startup.openEnvironment());
    QCOMPARE(Database::scalar(run.context.database(), "SELECT EM_Nome FROM ZEL_Empresa").toString(),
             QStringLiteral("ALFA"));
}

void StartupTest::compactionThatCannotRemoveTheSpareEnds()
{
    TestProgramFolder folder;
    // Makes zel_nc.mdb a folder with a file inside, so removing the spare fails even for root,
    // without touching any permissions.
    folder.write("zel_nc.mdb/blocked", "a folder cannot be removed as a file");
    Run run(folder);
    run.messages.setNextAnswer(Answer::Yes);
    run.messages.setNextAnswer(Answer::Yes);
    QVERIFY(!run.startup.offerCompaction());
    QCOMPARE(run.messages.texts().last(), QStringLiteral("Você não tem permissão para compactar o arquivo!"));
    QCOMPARE(run.messages.shown().last().icon, MessageIcon::Exclamation);
    // The failure must come before the database itself is touched, so it still opens.
    QVERIFY(Database::open(folder.database(), "after").isOpen());
    Database::close("after");
}

void StartupTest::compactionWhileAnotherCopyRunsEnds()
{
    TestProgramFolder folder;
    Run running(folder);
    // The first copy only holds the lock and has not opened the database, so it is the lock that
    // stops the compaction. The offer comes before the second copy's own checkInstance(), so it
    // has to look at the lock itself.
    QVERIFY(running.startup.checkInstance());
    const QByteArray database = folder.read("ZEL.mdb");
    Run second(folder);
    second.messages.setNextAnswer(Answer::Yes);
    second.messages.setNextAnswer(Answer::Yes);
    QVERIFY(!second.startup.offerCompaction());
    QCOMPARE(second.messages.texts().last(), QStringLiteral("Você não tem permissão para compactar o arquivo!"));
    QCOMPARE(folder.read("ZEL.mdb"), database);
}

void StartupTest::activationAsksForTheMandatoryScreens_data()
{
    QTest::addColumn<int>("company");
    QTest::addColumn<int>("invalid");
    QTest::addColumn<bool>("parametersOnDisplay");
    // Each entry is the screen name, a slash and the name of its mode, in the order of opening; a
    // request without a named mode ends at the slash.
    QTest::addColumn<QStringList>("opened");
    // A company code of 0 means that none is chosen; any other code in this table, such as 3, asks
    // for nothing.
    QTest::newRow("nothing to choose") << 3 << 0 << false << QStringList{};
    QTest::newRow("no company") << 0 << 0 << false << QStringList{"Lista_Empresas/CompanyListMode::MandatoryChoice"};
    QTest::newRow("both") << 0 << 1 << false
                          << QStringList{"Lista_Empresas/CompanyListMode::MandatoryChoice", "Parametros/"};
    // The parameters are invalid here too, but their screen is already in front of the user and
    // must not be asked for twice.
    QTest::newRow("parameters already shown") << 2 << 1 << true << QStringList{};
}

void StartupTest::activationAsksForTheMandatoryScreens()
{
    QFETCH(int, company);
    QFETCH(int, invalid);
    QFETCH(bool, parametersOnDisplay);
    QFETCH(QStringList, opened);
    TestProgramFolder folder;
    Run run(folder);
    // The state is put straight into the context, so neither the lock nor the database is needed
    // for this step.
    run.context.useCompany({.code = int16_t(company)});
    run.context.setParametersInvalid(invalid);
    const Startup::Activation next = run.startup.activate(parametersOnDisplay);
    QVERIFY(!next.closeProgram);
    QStringList requests;
    for (const ScreenRequest &request : next.screens)
        requests << request.screen + u'/' + test::screenModeName(request.mode);
    QCOMPARE(requests, opened);
    // activate() only returns the requests and leaves the opening to its caller, so the recording
    // opener has seen none.
    QVERIFY(run.screens.requests().isEmpty());
    // The folder created to probe the permissions must not be left behind.
    QVERIFY(!QFileInfo::exists(folder.file("Remessas/Tmp")));
}

void StartupTest::refusedProbeFolderClosesTheProgram()
{
    if (runningAsRoot())
        QSKIP("permissions do not bind the superuser");
    TestProgramFolder folder;
    QVERIFY(QDir(folder.path()).mkdir("Remessas"));
    // The folder can be listed and entered but not written to, so creating the probe folder inside
    // it fails.
    QFile::setPermissions(folder.file("Remessas"), QFile::ReadOwner | QFile::ExeOwner);
    Run run(folder);
    const Startup::Activation next = run.startup.activate(false);
    QVERIFY(next.closeProgram);
    QVERIFY(next.screens.isEmpty());
    QCOMPARE(run.messages.texts(),
             QStringList{"Você não tem permissão para criar Pastas\r\nFavor procurar o responsável pela TI"});
    QCOMPARE(run.messages.shown().first().icon, MessageIcon::None);
    QVERIFY(run.screens.requests().isEmpty());
    QFile::setPermissions(folder.file("Remessas"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void StartupTest::filesWithoutPermission_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("permissions");
    // Empty for the first row, because its text contains the folder's path, which is known only
    // once the test has made the folder.
    QTest::addColumn<QString>("message");
    const int readOnly = int(QFile::ReadOwner | QFile::ExeOwner);
    QTest::newRow("read-only program folder") << "." << readOnly << QString();
    QTest::newRow("unreadable database") << "ZEL.mdb" << int(QFile::WriteOwner) << StartupTexts::kDatabaseUnreadable;
    QTest::newRow("read-only database") << "ZEL.mdb" << int(QFile::ReadOwner) << StartupTexts::kDatabaseReadOnly;
}

void StartupTest::filesWithoutPermission()
{
    QFETCH(QString, file);
    QFETCH(int, permissions);
    QFETCH(QString, message);
    if (runningAsRoot())
        QSKIP("permissions do not bind the superuser");
    TestProgramFolder folder;
    const QString path = QDir(folder.path()).filePath(file);
    const QFile::Permissions before = QFile::permissions(path);
    QFile::setPermissions(path, QFile::Permissions(permissions));
    Run run(folder);
    // A refused checkInstance() skips openEnvironment(), so whichever step fails, exactly one
    // message is expected.
    const bool started = run.startup.checkInstance() && run.startup.openEnvironment();
    // Given back before the checks, because a failing check leaves the function at once and would
    // leave the path locked.
    QFile::setPermissions(path, before);
    QVERIFY(!started);
    QCOMPARE(run.messages.texts(),
             QStringList{message.isEmpty() ? StartupTexts::folderNotWritable(QDir::toNativeSeparators(folder.path()))
                                           : message});
}

// No window is needed, but the lock tests use the process number and program name of the
// QCoreApplication made here.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
