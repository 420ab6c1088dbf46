#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace zel {

// The single-instance lock of a program folder, shared by the program and
// zel-batch: a lock file in the program folder that one process holds at a
// time. A lock left by a process that is gone on this machine, or a lock file
// that has named no process for longer than a grace period, is recovered; a
// live holder is never taken over, however old its lock, nor a holder on
// another machine (a shared folder), nor a lock file just made and not yet
// written (on a share without native locks that is all a second copy sees).
class InstanceLock {
public:
    enum class Result { Acquired, HeldByAnother, FolderNotWritable };

    static inline const QString kFileName = QStringLiteral("zel.lock");
    // Far longer than a copy takes between making its lock file and writing
    // its process into it.
    static constexpr int kUnknownHolderGraceSeconds = 20;

    explicit InstanceLock(QString programFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the lock; harmless when this object already holds it.
    Result acquire();
    bool isHeld() const;
    void release();

private:
    bool lockFileFound() const;
    bool holderLongUnknown() const;
    bool holderIsGone() const;

    QString m_programFolder;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace zel
