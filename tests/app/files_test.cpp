/*
 * Checks the file helpers: lookups that ignore case, writes, copies and renames that leave a whole
 * file under the target name, and opening for reading limited to plain files. The tests share one
 * temporary folder, so those that list a folder's contents work in a subfolder named after their
 * data row. FileSizeLimit and SyncFault act while they are in scope, so each sits in a small block
 * around the call under test, after the files it needs have been written.
 */
#include "base/Files.h"
#include "support/FileSizeLimit.h"
#include "support/SyncFault.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace zel;

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void existence_data();
    void existence();
    void lookupIgnoresCase();
    void copyReplacesWholeFile();
    void renameKeepsOrReplacesTheTarget_data();
    void renameKeepsOrReplacesTheTarget();
    void writeStoppedShortGivesTheReason_data();
    void writeStoppedShortGivesTheReason();
    void failedSyncFailsTheWrite_data();
    void failedSyncFailsTheWrite();
    void renameSyncsBothFolders();
    void linkAtTheTargetIsReplacedNotFollowed_data();
    void linkAtTheTargetIsReplacedNotFollowed();
    void onlyPlainFilesAreOpenedForReading();

private:
    // Created with the test object and deleted with it, so files made by one test are still there
    // for the next.
    QTemporaryDir m_dir;
};

void FilesTest::existence_data()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("empty"));
    QDir(m_dir.path()).mkpath(QStringLiteral("full/sub"));
    QFile file(m_dir.filePath(QStringLiteral("full/Data.TXT")));
    // Opening for writing is enough to create the file; its content does not matter here.
    QVERIFY(file.open(QIODevice::WriteOnly));

    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("file");
    QTest::newRow("missing") << "nothing" << false << false;
    QTest::newRow("empty folder") << "empty" << true << false;
    QTest::newRow("empty folder, separator") << "empty/" << true << false;
    // With a trailing separator, fileExists asks whether the folder holds a file: true for full/,
    // false for empty/.
    QTest::newRow("folder with a file, separator") << "full/" << true << true;
    // folderExists is also true for the path of an existing file, while the missing name above
    // gives false although its parent folder is there.
    QTest::newRow("plain file") << "full/Data.TXT" << true << true;
    QTest::newRow("plain file, other case") << "full/data.txt" << true << true;
    QTest::newRow("folder and file, other case") << "FULL/data.txt" << true << true;
    QTest::newRow("folder, other case, separator") << "Full/" << true << true;
    QTest::newRow("folder holding only a folder") << "full/sub/" << true << false;
}

void FilesTest::existence()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, file);
    const QString path = m_dir.filePath(name);
    QCOMPARE(files::folderExists(path), folder);
    QCOMPARE(files::fileExists(path), file);
}

void FilesTest::lookupIgnoresCase()
{
    QFile file(m_dir.filePath(QStringLiteral("DAAB0007.Txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The result carries the spelling on disk, DAAB0007.Txt, and not the one asked for.
    QCOMPARE(files::findInFolder(m_dir.path(), QStringLiteral("daab0007.txt")), file.fileName());
    QVERIFY(files::findInFolder(m_dir.path(), QStringLiteral("DAAB0008.txt")).isEmpty());

    // A folder of another case holds the file to be made; a name of no folder stays as written.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Ret_Proc")));
    QCOMPARE(files::resolve(m_dir.filePath(QStringLiteral("ret_proc/NEW.Dbt"))),
             m_dir.filePath(QStringLiteral("Ret_Proc/NEW.Dbt")));
    QCOMPARE(files::resolve(m_dir.filePath(QStringLiteral("nowhere/NEW.Dbt"))),
             m_dir.filePath(QStringLiteral("nowhere/NEW.Dbt")));
    // Neither the case nor a trailing separator makes two folders differ, but a folder and its
    // parent do.
    QVERIFY(files::sameFolder(m_dir.filePath(QStringLiteral("RET_PROC")), m_dir.filePath(QStringLiteral("Ret_Proc/"))));
    QVERIFY(!files::sameFolder(m_dir.filePath(QStringLiteral("Ret_Proc")), m_dir.path()));
}

void FilesTest::copyReplacesWholeFile()
{
    const QString from = m_dir.filePath(QStringLiteral("from.bin"));
    const QString to = m_dir.filePath(QStringLiteral("to.bin"));
    // 3 << 20 is 3145728 bytes against the three of the old target, so a copy cut short would show
    // in the comparison.
    QVERIFY(files::writeAtomically(from, QByteArray(3 << 20, 'x')));
    QVERIFY(files::writeAtomically(to, "old"));
    QVERIFY(files::copyReplacing(from, to));
    QFile copy(to);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray(3 << 20, 'x'));

    QString error;
    // A source that is not there must give a reason and leave the target alone, which the size
    // check below confirms.
    QVERIFY(!files::copyReplacing(m_dir.filePath(QStringLiteral("absent")), to, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QFileInfo(to).size(), qint64(3 << 20));
}

void FilesTest::renameKeepsOrReplacesTheTarget_data()
{
    QTest::addColumn<bool>("targetThere");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<files::RenameResult>("result");
    QTest::newRow("no target") << false << false << files::RenameResult::Moved;
    QTest::newRow("target kept") << true << false << files::RenameResult::TargetExists;
    QTest::newRow("target replaced") << true << true << files::RenameResult::Moved;
}

void FilesTest::renameKeepsOrReplacesTheTarget()
{
    QFETCH(bool, targetThere);
    QFETCH(bool, replace);
    QFETCH(files::RenameResult, result);
    const QString from = m_dir.filePath(QStringLiteral("RET.Dbt"));
    const QString to = m_dir.filePath(QStringLiteral("Ret_Proc/RET.Dbt"));
    QVERIFY(files::makeFolder(m_dir.filePath(QStringLiteral("Ret_Proc"))));
    QVERIFY(files::writeAtomically(from, "new"));
    if (targetThere)
        QVERIFY(files::writeAtomically(to, "earlier"));
    // When the target is kept the call reports TargetExists and moves nothing, so both files must
    // still have their own content.
    QCOMPARE(files::renameInOneStep(from, to, replace), result);
    const bool moved = result == files::RenameResult::Moved;
    QCOMPARE(QFileInfo::exists(from), !moved);
    QFile target(to);
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), moved ? QByteArray("new") : QByteArray("earlier"));
    // The rows reuse these two names, so both are removed to let the next row start with only what
    // it writes. Removing the one already gone merely returns false.
    QFile::remove(from);
    QFile::remove(to);
}

// A file-size limit stops a write part way, as a full disk does: the copy or
// write reports why, the old file stays whole and no temporary is left.
void FilesTest::writeStoppedShortGivesTheReason_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("size");
    QTest::newRow("copy in chunks") << true << (3 << 20);
    // So few bytes can wait in a buffer until it is flushed, so the failure may surface only then
    // and not in the write call.
    QTest::newRow("write smaller than a buffer") << false << 5000;
}

void FilesTest::writeStoppedShortGivesTheReason()
{
    QFETCH(bool, copy);
    QFETCH(int, size);
    // A folder for each row lets the listing at the end name exactly the files expected.
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString from = folder + QStringLiteral("/big.bin");
    const QString to = folder + QStringLiteral("/kept.bin");
    const QByteArray bytes(size, 'x');
    // Both files are made before the limit applies, as the source is three times larger than the
    // limit allows.
    QVERIFY(files::writeAtomically(from, bytes));
    QVERIFY(files::writeAtomically(to, "old"));
    QString error;
    bool written = false;
    {
        // A third of the size stops the operation midway: 1048576 of 3145728 bytes for the copy,
        // 1666 of 5000 for the write.
        const test::FileSizeLimit limit(size / 3);
        written = copy ? files::copyReplacing(from, to, &error) : files::writeAtomically(to, bytes, &error);
    }
    QVERIFY(!written);
    // EFBIG is what the system reports for a write past the file-size limit; its text must reach
    // the caller unchanged.
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QFile kept(to);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    // Hidden files are listed too, so a temporary whose name begins with a dot would be noticed.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{u"big.bin"_qs, u"kept.bin"_qs}));
}

// A sync that fails (a failing disk, a full share) fails the write: with the
// data unsynced the old file stays and no temporary is left; with its folder
// unsynced the new name is not known to be on disk, which is said too.
void FilesTest::failedSyncFailsTheWrite_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("folder");
    QTest::newRow("write, data") << false << false;
    QTest::newRow("copy, data") << true << false;
    QTest::newRow("write, folder") << false << true;
    QTest::newRow("copy, folder") << true << true;
}

void FilesTest::failedSyncFailsTheWrite()
{
    QFETCH(bool, copy);
    QFETCH(bool, folder);
    const QString dir = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(dir));
    const QString from = dir + QStringLiteral("/from.bin");
    const QString to = dir + QStringLiteral("/to.bin");
    QVERIFY(files::writeAtomically(from, "new"));
    QVERIFY(files::writeAtomically(to, "old"));
    QString error;
    bool written = true;
    {
        const test::SyncFault fault(folder ? test::SyncFault::folders() : test::SyncFault::files());
        // The copy's source also holds "new", so both branches can share the expected content
        // below.
        written = copy ? files::copyReplacing(from, to, &error) : files::writeAtomically(to, "new", &error);
        // The file's data must be synced before its folder, whichever of the two fails; otherwise
        // the name could reach the disk ahead of the content.
        QCOMPARE(fault.synced().first(), to);
    }
    QVERIFY(!written);
    // EIO is the error of the injected fault, and the caller must get its text.
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EIO)));
    QFile kept(to);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // A folder sync comes after the rename, so the new content is already in place when it fails;
    // a data sync fails before the old file is touched.
    QCOMPARE(kept.readAll(), folder ? QByteArray("new") : QByteArray("old"));
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), (QStringList{u"from.bin"_qs, u"to.bin"_qs}));
}

void FilesTest::renameSyncsBothFolders()
{
    const QString from = m_dir.filePath(QStringLiteral("sync/RET.Dbt"));
    const QString to = m_dir.filePath(QStringLiteral("sync/Ret_Proc/RET.Dbt"));
    QVERIFY(files::makeFolder(QFileInfo(to).path()));
    QVERIFY(files::writeAtomically(from, "x"));
    {
        // Built without arguments it only records, so the rename is expected to succeed.
        const test::SyncFault record;
        QCOMPARE(files::renameInOneStep(from, to, false), files::RenameResult::Moved);
        // The target's folder comes first: once the new name is on disk, a stop before the second
        // sync cannot lose the file.
        QCOMPARE(record.synced(), (QStringList{QFileInfo(to).absolutePath(), QFileInfo(from).absolutePath()}));
    }
    std::error_code error;
    {
        const test::SyncFault fault(test::SyncFault::folders());
        // Moves the file back with folder syncs failing. NotSynced does not mean that nothing
        // happened: the file is at its new name, as the last check shows.
        QCOMPARE(files::renameInOneStep(to, from, false, &error), files::RenameResult::NotSynced);
    }
    QCOMPARE(error, std::error_code(EIO, std::generic_category()));
    QVERIFY(QFileInfo::exists(from));
}

// A link planted at a name the program writes (or at its staging name) is
// replaced by the new file; what it points to is left as it was.
void FilesTest::linkAtTheTargetIsReplacedNotFollowed_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("dangling");
    QTest::newRow("write, link to a file") << false << false;
    QTest::newRow("copy, link to a file") << true << false;
    QTest::newRow("write, dangling link") << false << true;
    QTest::newRow("copy, dangling link") << true << true;
}

void FilesTest::linkAtTheTargetIsReplacedNotFollowed()
{
    QFETCH(bool, copy);
    QFETCH(bool, dangling);
    const QString dir = m_dir.filePath(u"link-"_qs + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(dir + u"/outside"_qs));
    const QString outside = dir + QStringLiteral("/outside/victim");
    // In the dangling rows the link points to a name that does not exist, so following it would
    // create victim, and the listing of outside would show it.
    if (!dangling)
        QVERIFY(files::writeAtomically(outside, "victim"));
    const QString from = dir + QStringLiteral("/from.bin");
    const QString to = dir + QStringLiteral("/RET6.Dbt");
    QVERIFY(files::writeAtomically(from, "new"));
    // The first argument is what the link points to and the second is the link itself, so the link
    // sits at the name about to be written.
    QVERIFY(QFile::link(outside, to));
    QVERIFY(copy ? files::copyReplacing(from, to) : files::writeAtomically(to, "new"));
    // isPlainFile is false for a link, so this proves that the link itself was replaced.
    QVERIFY(files::isPlainFile(to));
    QFile written(to);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("new"));
    QCOMPARE(QDir(dir + u"/outside"_qs).entryList(QDir::Files), dangling ? QStringList{} : QStringList{u"victim"_qs});
    if (!dangling) {
        QFile victim(outside);
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("victim"));
    }
}

void FilesTest::onlyPlainFilesAreOpenedForReading()
{
    const QString dir = m_dir.filePath(QStringLiteral("plain"));
    QVERIFY(QDir().mkpath(dir + u"/folder"_qs));
    QVERIFY(files::writeAtomically(dir + u"/file"_qs, "x"));
    QVERIFY(QFile::link(dir + u"/file"_qs, dir + u"/link"_qs));
    // An ordinary open of a pipe for reading waits for a writer, and there is none here, so the
    // helper must refuse it without blocking.
    QCOMPARE(::mkfifo(QFile::encodeName(dir + u"/pipe"_qs).constData(), 0600), 0);
    // The link leads to a plain file and is refused all the same: the entry itself is judged, not
    // what it points to.
    for (const QString &name : {u"link"_qs, u"pipe"_qs, u"folder"_qs}) {
        QString error;
        QCOMPARE(files::openPlainForReading(dir + u'/' + name, &error), -1);
        QCOMPARE(error, u"O arquivo "_qs + dir + u'/' + name + u" não é um arquivo comum."_qs);
        QVERIFY(!files::isPlainFile(dir + u'/' + name));
    }
    QString error;
    // Success returns a raw descriptor that belongs to the caller, so the test closes it at the
    // end.
    const int fd = files::openPlainForReading(dir + u"/file"_qs, &error);
    QVERIFY2(fd >= 0, qPrintable(error));
    char byte = 0;
    // The cast gives both sides the type read returns, as QCOMPARE needs matching types.
    QCOMPARE(::read(fd, &byte, 1), ssize_t(1));
    QCOMPARE(byte, 'x');
    ::close(fd);
}

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(FilesTest)
#include "files_test.moc"
