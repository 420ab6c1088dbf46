/*
 * Checks how ProgramFolder::choose() decides between the folder of the executables and the user's
 * data folder, and when it fills the latter with the delivered copies. Each test builds a layout
 * of real files and permissions, calls choose() with bin/ and data(), then inspects both the
 * returned Choice and what is on disk. The layout has to be complete before the call, because
 * install() and some rows take away write permission as their last step. init() and cleanup() give
 * each data row a fresh root and make it deletable again.
 */
#include "app/InstanceLock.h"
#include "app/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace zel;

// The layouts are made under one temporary root: bin/ for the executables,
// share/zel/ for the delivered copies, data/ for the user's data folder.
class ProgramFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void choice_data();
    void choice();
    void dataFolderIsFilledOnlyBeforeItsFirstUse();
    void aFillCutShortIsCompleted();
    void aFolderLockedByAnotherCopyIsNotFilled();
    void aDataFolderThatCannotBeMadeIsReported();

private:
    // Valid only after init() has made the root.
    QString path(const QString &relative) const { return m_root->filePath(relative); }
    void write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    void install() const;
    // Gives the name alone and creates nothing, so a test can check whether choose() made the
    // folder.
    QString data() const { return path(QStringLiteral("data/zel")); }

    std::unique_ptr<QTemporaryDir> m_root;
};

void ProgramFolderTest::init()
{
    // Assigning the new root destroys the previous one, which deletes its tree from disk. That
    // works because cleanup() has already restored the permissions.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(path(QStringLiteral("bin"))));
}

void ProgramFolderTest::cleanup()
{
    // Removing an entry needs write permission in its folder, so a folder left read-only would
    // keep the temporary tree from being deleted. A test that never made share/zel just gets an
    // ignored failure here.
    for (const char *folder : {"bin", "share/zel"})
        QFile(path(QLatin1String(folder))).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ProgramFolderTest::write(const QString &relative, const QByteArray &bytes) const
{
    // Parent folders are made on the way, so writing data/zel/Init.log also creates data/zel.
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile out(path(relative));
    // A failed check leaves this helper but not the calling test, which runs on with the failure
    // recorded.
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

QByteArray ProgramFolderTest::read(const QString &relative) const
{
    // The marker tells a file that is missing or cannot be opened from an empty one.
    QFile in(path(relative));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<absent>");
}

// Delivered copies that the package installs read-only.
void ProgramFolderTest::install() const
{
    // Files come first, permissions last: once the folder is read-only nothing more can be created
    // in it. Call this once per test for the same reason.
    write(QStringLiteral("share/zel/ZEL.mdb"), "delivered database");
    write(QStringLiteral("share/zel/Import.Mdb"), "delivered staging");
    write(QStringLiteral("share/zel/Logovel.gif"), "logo");
    for (const QString &name : QDir(path(QStringLiteral("share/zel"))).entryList(QDir::Files))
        QFile(path(QStringLiteral("share/zel/") + name)).setPermissions(QFile::ReadOwner | QFile::ReadOther);
    // The execute bit stays, since without it the files inside could not be reached.
    QFile(path(QStringLiteral("share/zel"))).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
}

void ProgramFolderTest::choice_data()
{
    // The last column is the expected result. A database in a writable bin/ wins even beside an
    // install; without write permission there, the delivered copies go to the data folder. With
    // neither database nor install, bin/ is returned without an error.
    QTest::addColumn<bool>("database");   // bin/ holds ZEL.mdb
    QTest::addColumn<bool>("readOnly");   // bin/ cannot be written
    QTest::addColumn<bool>("installed");  // share/zel holds the delivered copies
    QTest::addColumn<bool>("dataFolder"); // the user's data folder is chosen and filled
    QTest::newRow("portable folder") << true << false << false << false;
    QTest::newRow("portable folder beside an install") << true << false << true << false;
    QTest::newRow("installed program") << false << true << true << true;
    QTest::newRow("read-only portable folder beside an install") << true << true << true << true;
    QTest::newRow("no database anywhere") << false << false << false << false;
}

void ProgramFolderTest::choice()
{
    QFETCH(bool, database);
    QFETCH(bool, readOnly);
    QFETCH(bool, installed);
    QFETCH(bool, dataFolder);
    // Permission bits do not stop root, so bin/ with its database would count as writable. The
    // installed row has no database in bin/ and still runs.
    if (readOnly && database && geteuid() == 0)
        QSKIP("root writes in any folder");
    // The case differs from ZEL.mdb on purpose. Beside an install, a search that minded case would
    // miss this file and pick the data folder, failing that row.
    if (database)
        write(QStringLiteral("bin/Zel.Mdb"), "portable database");
    if (installed)
        install();
    // Done after the database is written, which needs a writable bin/.
    if (readOnly)
        QFile(path(QStringLiteral("bin"))).setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    const ProgramFolder::Choice choice = ProgramFolder::choose(path(QStringLiteral("bin")), data());
    QCOMPARE(choice.error, QString());
    QCOMPARE(choice.folder, dataFolder ? data() : path(QStringLiteral("bin")));
    // Choosing bin/ must not leave an empty data folder behind.
    QCOMPARE(QFileInfo::exists(data()), dataFolder);
    if (dataFolder) {
        // The exact list also proves that no lock or temporary file remains after the fill.
        QCOMPARE(QDir(data()).entryList(QDir::Files), (QStringList{"Import.Mdb", "Logovel.gif", "ZEL.mdb"}));
        QCOMPARE(read(QStringLiteral("data/zel/ZEL.mdb")), QByteArray("delivered database"));
        // The delivered copy is read-only and a plain file copy would keep that, leaving the user
        // a database that cannot be changed.
        QVERIFY(QFileInfo(data() + QStringLiteral("/ZEL.mdb")).permissions() & QFile::WriteOwner);
    }
}

void ProgramFolderTest::dataFolderIsFilledOnlyBeforeItsFirstUse()
{
    install();
    QCOMPARE(ProgramFolder::choose(path(QStringLiteral("bin")), data()).folder, data());
    // New contents stand for the user's work, and the missing logo shows whether a second call
    // copies anything at all.
    write(QStringLiteral("data/zel/ZEL.mdb"), "the user's database");
    QVERIFY(QFile::remove(data() + QStringLiteral("/Logovel.gif")));

    QCOMPARE(ProgramFolder::choose(path(QStringLiteral("bin")), data()).folder, data());
    QCOMPARE(read(QStringLiteral("data/zel/ZEL.mdb")), QByteArray("the user's database"));
    QVERIFY(!QFileInfo::exists(data() + QStringLiteral("/Logovel.gif")));

    // A folder that has been started once is not filled again, even without its database.
    QVERIFY(QFile::remove(data() + QStringLiteral("/ZEL.mdb")));
    // An empty Init.log is enough to mark the folder as used.
    write(QStringLiteral("data/zel/Init.log"), "");
    QCOMPARE(ProgramFolder::choose(path(QStringLiteral("bin")), data()).error, QString());
    QVERIFY(!QFileInfo::exists(data() + QStringLiteral("/ZEL.mdb")));
}

void ProgramFolderTest::aFillCutShortIsCompleted()
{
    install();
    // The text differs from the delivered "delivered staging", so the check below can tell a kept
    // file from one copied again. With neither ZEL.mdb nor Init.log present, the folder still
    // counts as unfilled.
    write(QStringLiteral("data/zel/Import.Mdb"), "copied before the cut");
    // On a share, the saves cut short leave their temporary files.
    write(QStringLiteral("data/zel/Import.Mdb.k3Jq9A"), "copied before the cut");
    write(QStringLiteral("data/zel/ZEL.mdb.Tq4fUi"), "delivered da");

    QCOMPARE(ProgramFolder::choose(path(QStringLiteral("bin")), data()).folder, data());
    // Both leftovers with a random suffix must be gone, and the two missing files added.
    QCOMPARE(QDir(data()).entryList(QDir::Files), (QStringList{"Import.Mdb", "Logovel.gif", "ZEL.mdb"}));
    QCOMPARE(read(QStringLiteral("data/zel/Import.Mdb")), QByteArray("copied before the cut"));
    QCOMPARE(read(QStringLiteral("data/zel/ZEL.mdb")), QByteArray("delivered database"));
    QCOMPARE(read(QStringLiteral("data/zel/Logovel.gif")), QByteArray("logo"));
}

// A copy started at the same moment holds the folder, filling it or already
// committing to the database it put there: nothing is copied over it.
void ProgramFolderTest::aFolderLockedByAnotherCopyIsNotFilled()
{
    install();
    // The lock file lives inside the data folder, so the folder must exist before the lock is
    // taken.
    QVERIFY(QDir().mkpath(data()));
    {
        InstanceLock other(data());
        QCOMPARE(other.acquire(), InstanceLock::Result::Acquired);
        // Being locked out of the fill is no error: the folder is still the right one, and is
        // returned unfilled.
        const ProgramFolder::Choice choice = ProgramFolder::choose(path(QStringLiteral("bin")), data());
        QCOMPARE(choice.folder, data());
        QCOMPARE(choice.error, QString());
        QCOMPARE(QDir(data()).entryList(QDir::Files), QStringList{InstanceLock::kFileName});
    }
    // The lock ended with the block above, so this call can fill the folder. The list shows that
    // the lock file went too.
    QCOMPARE(ProgramFolder::choose(path(QStringLiteral("bin")), data()).folder, data());
    QCOMPARE(QDir(data()).entryList(QDir::Files), (QStringList{"Import.Mdb", "Logovel.gif", "ZEL.mdb"}));
}

void ProgramFolderTest::aDataFolderThatCannotBeMadeIsReported()
{
    install();
    // A plain file named data makes it impossible to create data/zel beneath it.
    write(QStringLiteral("data"), "a file where the folder should be");

    const ProgramFolder::Choice choice = ProgramFolder::choose(path(QStringLiteral("bin")), data());
    // The folder is returned along with the error, so the error text is what tells failure from
    // success.
    QCOMPARE(choice.folder, data());
    QCOMPARE(choice.error, QStringLiteral("Não foi possível criar a pasta de dados ") + data());
}

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "program_folder_test.moc"
