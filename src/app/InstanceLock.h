#pragma once

#include <QString>

namespace zel {

// The single-instance lock of a program folder, shared by the program and
// zel-batch: a lock file in the program folder that one process holds at a
// time, holding its process number, program, machine name, machine id and
// boot id, one a line. A lock left by a process that is gone on this
// machine, or a lock file that has named no process for longer than a grace
// period, is recovered; a live holder is never taken over, however old its
// lock, nor a holder on another machine (a shared folder), nor a lock file
// just made and not yet written (on a share without native locks that is all
// a second copy sees). Copies that find one stale lock at once judge and
// remove it one after another, under the kernel's lock of that very file, so
// one of them only takes it over.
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
    bool isHeld() const { return m_fd >= 0; }
    void release();

private:
    enum class Creation { Created, Exists, NotWritable };

    QByteArray path() const;
    Creation create();
    bool removeStale() const;

    QString m_programFolder;
    int m_fd = -1; // the lock file, while held
};

} // namespace zel
