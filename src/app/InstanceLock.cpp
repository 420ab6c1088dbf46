#include "app/InstanceLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace zel {

InstanceLock::InstanceLock(QString programFolder)
    : m_programFolder(std::move(programFolder))
{
}

InstanceLock::~InstanceLock() = default;

InstanceLock::Result InstanceLock::acquire()
{
    if (isHeld())
        return Result::Acquired;
    m_lock = std::make_unique<QLockFile>(QDir(m_programFolder).filePath(kFileName));
    // Age alone never makes a lock stale: only a holder that is gone does.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return Result::Acquired;
    // The engine's own recovery of a lock whose holder is gone writes a file
    // of its own first, so on a full disk it fails; this one only removes.
    if (lockFileFound() && (holderLongUnknown() || holderIsGone())) {
        m_lock->removeStaleLockFile();
        if (m_lock->tryLock(0))
            return Result::Acquired;
    }
    const bool found = lockFileFound();
    m_lock.reset();
    return found ? Result::HeldByAnother : Result::FolderNotWritable;
}

// Whether the last try failed on a lock file that is there. A share may
// answer the exclusive creation of a file that exists with another failure
// than "it exists" (sshfs: "operation not permitted"), which is no folder
// that cannot be written.
bool InstanceLock::lockFileFound() const
{
    if (m_lock->error() == QLockFile::LockFailedError)
        return true;
    QFileInfo file(QDir(m_programFolder).filePath(kFileName));
    file.setCaching(false);
    return file.exists() || file.isSymLink();
}

bool InstanceLock::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

void InstanceLock::release()
{
    m_lock.reset();
}

// A lock file whose contents name no process (empty or damaged) is being
// written by a copy that has just made it, unless it has stayed so for longer
// than any copy takes to write it. A time ahead of the clock is a young file.
bool InstanceLock::holderLongUnknown() const
{
    qint64 pid = 0;
    QString hostname;
    QString application;
    if (m_lock->getLockInfo(&pid, &hostname, &application) && pid > 0)
        return false;
    QFileInfo file(QDir(m_programFolder).filePath(kFileName));
    file.setCaching(false);
    const QDateTime modified = file.lastModified();
    return modified.isValid() && modified.secsTo(QDateTime::currentDateTime()) > kUnknownHolderGraceSeconds;
}

// A lock file written on this machine by a process that no longer runs.
bool InstanceLock::holderIsGone() const
{
#ifdef Q_OS_UNIX
    qint64 pid = 0;
    QString hostname;
    QString application;
    return m_lock->getLockInfo(&pid, &hostname, &application) && pid > 0 && hostname == QSysInfo::machineHostName()
        && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
    return false;
#endif
}

} // namespace zel
