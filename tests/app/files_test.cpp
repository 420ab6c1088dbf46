#include "app/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace zel;

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void existence_data();
    void existence();
    void lookupIgnoresCase();
    void copyReplacesWholeFile();
    void writeStoppedShortGivesTheReason();

private:
    QTemporaryDir m_dir;
};

void FilesTest::existence_data()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("empty"));
    QDir(m_dir.path()).mkpath(QStringLiteral("full/sub"));
    QFile file(m_dir.filePath(QStringLiteral("full/Data.TXT")));
    QVERIFY(file.open(QIODevice::WriteOnly));

    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("file");
    QTest::newRow("missing") << "nothing" << false << false;
    QTest::newRow("empty folder") << "empty" << true << false;
    QTest::newRow("empty folder, separator") << "empty/" << true << false;
    QTest::newRow("folder with a file, separator") << "full/" << true << true;
    QTest::newRow("plain file") << "full/Data.TXT" << true << true;
    QTest::newRow("plain file, other case") << "full/data.txt" << true << true;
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
    QCOMPARE(files::findInFolder(m_dir.path(), QStringLiteral("daab0007.txt")), file.fileName());
    QVERIFY(files::findInFolder(m_dir.path(), QStringLiteral("DAAB0008.txt")).isEmpty());
}

void FilesTest::copyReplacesWholeFile()
{
    const QString from = m_dir.filePath(QStringLiteral("from.bin"));
    const QString to = m_dir.filePath(QStringLiteral("to.bin"));
    QVERIFY(files::writeAtomically(from, QByteArray(3 << 20, 'x')));
    QVERIFY(files::writeAtomically(to, "old"));
    QVERIFY(files::copyReplacing(from, to));
    QFile copy(to);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray(3 << 20, 'x'));

    QString error;
    QVERIFY(!files::copyReplacing(m_dir.filePath(QStringLiteral("absent")), to, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QFileInfo(to).size(), qint64(3 << 20));
}


// A file-size limit stops a write part way, as a full disk does: the copy
// reports why, the old file stays whole and no temporary is left.
void FilesTest::writeStoppedShortGivesTheReason()
{
    const QString folder = m_dir.filePath(QStringLiteral("limited"));
    QVERIFY(QDir().mkpath(folder));
    const QString from = folder + QStringLiteral("/big.bin");
    const QString to = folder + QStringLiteral("/kept.bin");
    QVERIFY(files::writeAtomically(from, QByteArray(3 << 20, 'x')));
    QVERIFY(files::writeAtomically(to, "old"));
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = (1 << 20) + 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString error;
    const bool copied = files::copyReplacing(from, to, &error);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!copied);
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QFile kept(to);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"big.bin"_qs, u"kept.bin"_qs}));
}
QTEST_GUILESS_MAIN(FilesTest)
#include "files_test.moc"
