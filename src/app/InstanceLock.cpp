#include "app/InstanceLock.h"

#include "base/Files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

namespace {

// A stale lock removed by another copy meanwhile, or taken by it, is tried
// again; this many tries settle any start of copies at once.
constexpr int kAttempts = 3;
constexpr qint64 kLongestContents = 4096;

// The name of the program a process runs, as its executable file is named:
// empty when that cannot be read (a process of another user).
QByteArray programOf(const QByteArray &process)
{
    const QString executable =
        QFileInfo(QStringLiteral("/proc/%1/exe").arg(QString::fromLatin1(process))).symLinkTarget();
    QString name = QFileInfo(executable).fileName();
    name.chop(name.endsWith(u" (deleted)") ? 10 : 0);
    return QFile::encodeName(name);
}

QByteArray ownContents()
{
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    return pid + '\n' + programOf(QByteArrayLiteral("self")) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
        + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

bool writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

// A process of this machine that no longer runs, or whose number another
// program has taken since.
bool holderIsGone(qint64 pid, const QByteArray &program, const QByteArray &host)
{
    if (host != QSysInfo::machineHostName().toUtf8())
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    const QByteArray running = programOf(QByteArray::number(pid));
    return !program.isEmpty() && !running.isEmpty() && running != program;
}

// A lock file whose contents name no process (empty or damaged) is being
// written by a copy that has just made it, unless it has stayed so for longer
// than any copy takes to write it. A time ahead of the clock is a young file.
bool isStale(const QByteArray &contents, const struct stat &status)
{
    const QList<QByteArray> lines = contents.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.first().toLongLong(&isNumber);
    if (isNumber && pid > 0)
        return holderIsGone(pid, lines.value(1), lines.value(2));
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec);
    return modified.secsTo(QDateTime::currentDateTime()) > InstanceLock::kUnknownHolderGraceSeconds;
}

bool isStale(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    QByteArray contents(kLongestContents, Qt::Uninitialized);
    const ssize_t read = ::pread(fd, contents.data(), size_t(contents.size()), 0);
    if (read < 0)
        return false;
    contents.truncate(read);
    return isStale(contents, status);
}

} // namespace

InstanceLock::InstanceLock(QString programFolder)
    : m_programFolder(std::move(programFolder))
{
}

InstanceLock::~InstanceLock()
{
    release();
}

QByteArray InstanceLock::path() const
{
    return QFile::encodeName(QDir(m_programFolder).filePath(kFileName));
}

InstanceLock::Result InstanceLock::acquire()
{
    if (isHeld())
        return Result::Acquired;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        switch (create()) {
        case Creation::Created:
            return Result::Acquired;
        case Creation::NotWritable:
            return Result::FolderNotWritable;
        case Creation::Exists:
            break;
        }
        if (!removeStale())
            return Result::HeldByAnother;
    }
    return Result::HeldByAnother;
}

// The lock file made anew and written whole. A share may answer the
// exclusive creation of a file that exists with another failure than "it
// exists" (sshfs: "operation not permitted"), which is no folder that cannot
// be written.
InstanceLock::Creation InstanceLock::create()
{
    const QByteArray lock = path();
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const bool exists = errno == EEXIST || files::identityAt(QFile::decodeName(lock));
        return exists ? Creation::Exists : Creation::NotWritable;
    }
    // Held for as long as this process runs, and dropped by the kernel when
    // it ends; a share without native locks refuses it, and the process
    // number in the file stands for it there.
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (!writeAll(fd, ownContents())) {
        ::unlink(lock.constData());
        ::close(fd);
        return Creation::NotWritable;
    }
    m_fd = fd;
    return Creation::Created;
}

// Removes the lock file when it is stale: true also when it is gone
// already. It is judged and removed under the kernel's lock of the file, and
// only while the name is still that file's, so that of copies judging it at
// once one only removes it and none removes the lock another has made since.
// Only removing, it needs no room on the disk.
bool InstanceLock::removeStale() const
{
    const QByteArray lock = path();
    int fd = ::open(lock.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(lock.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    // A holder or another copy judging it; a share that has no such locks
    // answers otherwise and the file is judged all the same.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return false;
    }
    const std::optional<files::FileIdentity> judged = files::identityOf(fd);
    const bool removed = isStale(fd) && judged && files::identityAt(QFile::decodeName(lock)) == judged
        && ::unlink(lock.constData()) == 0;
    ::close(fd);
    return removed;
}

// The file is removed only while it is still this lock's.
void InstanceLock::release()
{
    if (m_fd < 0)
        return;
    const std::optional<files::FileIdentity> held = files::identityOf(m_fd);
    if (held && files::identityAt(QFile::decodeName(path())) == held)
        ::unlink(path().constData());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace zel
