#include "app/InstanceLock.h"

#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

using namespace zel;

namespace {

constexpr int kCopies = 6;
constexpr int kRounds = 150;

// Leaves in `folder` a lock that every copy judges stale.
void leaveStaleLock(const QString &folder, const QByteArray &contents)
{
    QFile lock(folder + u'/' + InstanceLock::kFileName);
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(lock.write(contents), contents.size());
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

// Copies started at once on one stale lock, each holding what it got until
// all have answered: how many took the lock.
int winnersOf(const QString &folder)
{
    int start[2];
    int answers[2];
    int hold[2];
    if (::pipe(start) != 0 || ::pipe(answers) != 0 || ::pipe(hold) != 0)
        return -1;
    std::vector<pid_t> copies;
    for (int i = 0; i < kCopies; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(start[1]);
            ::close(hold[1]);
            char go = 0;
            (void)!::read(start[0], &go, 1);
            InstanceLock lock(folder);
            const char got = lock.acquire() == InstanceLock::Result::Acquired ? '1' : '0';
            (void)!::write(answers[1], &got, 1);
            (void)!::read(hold[0], &go, 1);
            lock.release();
            ::_exit(0);
        }
        copies.push_back(pid);
    }
    ::close(start[0]);
    ::close(answers[1]);
    ::close(hold[0]);
    ::close(start[1]); // every copy goes
    int winners = 0;
    char got = 0;
    for (int i = 0; i < kCopies && ::read(answers[0], &got, 1) == 1; ++i)
        winners += got == '1';
    ::close(answers[0]);
    ::close(hold[1]);
    for (const pid_t pid : copies)
        ::waitpid(pid, nullptr, 0);
    return winners;
}

} // namespace

class InstanceLockTest : public QObject {
    Q_OBJECT

private slots:
    // Copies that start together on a lock left by a copy that is gone (an
    // empty lock file or a process that no longer runs) take it over one
    // only.
    void oneCopyTakesOverAStaleLock_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty, old") << QByteArray();
        QTest::newRow("holder gone") << QByteArray("2147483000\nzel\n") + QSysInfo::machineHostName().toUtf8() + "\n";
    }
    void oneCopyTakesOverAStaleLock()
    {
        QFETCH(QByteArray, contents);
        const QTemporaryDir folder;
        for (int round = 0; round < kRounds; ++round) {
            leaveStaleLock(folder.path(), contents);
            const int winners = winnersOf(folder.path());
            QVERIFY2(winners == 1,
                     qPrintable(QStringLiteral("round %1: %2 copies took the lock").arg(round).arg(winners)));
            QVERIFY(!QFile::exists(folder.path() + u'/' + InstanceLock::kFileName));
        }
    }
};

QTEST_GUILESS_MAIN(InstanceLockTest)
#include "instance_lock_test.moc"
