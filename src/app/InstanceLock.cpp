#include "app/InstanceLock.h"

#include <QDir>

namespace zel {

InstanceLock::InstanceLock(QString programFolder) : m_programFolder(std::move(programFolder)) {}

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
    if (m_lock->error() == QLockFile::LockFailedError && holderIsUnknown()) {
        m_lock->removeStaleLockFile();
        if (m_lock->tryLock(0))
            return Result::Acquired;
    }
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    return error == QLockFile::LockFailedError ? Result::HeldByAnother : Result::FolderNotWritable;
}

bool InstanceLock::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

void InstanceLock::release()
{
    m_lock.reset();
}

// A lock file whose contents name no process (empty or damaged) cannot
// belong to a running copy.
bool InstanceLock::holderIsUnknown() const
{
    qint64 pid = 0;
    QString hostname;
    QString application;
    return !m_lock->getLockInfo(&pid, &hostname, &application) || pid <= 0;
}

} // namespace zel
