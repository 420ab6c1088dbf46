#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace zel {

// The single-instance lock of a program folder, shared by the program and
// zel-batch: a lock file in the program folder that one process holds at a
// time. A lock left by a process that is gone, or an unreadable lock file, is
// recovered; a live holder is never taken over, however old its lock.
class InstanceLock {
public:
    enum class Result { Acquired, HeldByAnother, FolderNotWritable };

    static inline const QString kFileName = QStringLiteral("zel.lock");

    explicit InstanceLock(QString programFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the lock; harmless when this object already holds it.
    Result acquire();
    bool isHeld() const;
    void release();

private:
    bool holderIsUnknown() const;
    bool holderIsGone() const;

    QString m_programFolder;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace zel
