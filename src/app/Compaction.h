#pragma once

#include <QString>
#include <functional>

namespace zel {

class FileAccessError;

// Compacts the closed database file of a program folder so that the folder
// always holds a usable database: the compacted copy is written under a
// temporary name, flushed, and moved over the database file in one atomic
// rename; the spare copy is removed only after that.
class Compaction {
public:
    enum class Step { ClearLeftovers, Check, CopySpare, Compact, Flush, Replace, RemoveSpare };
    // Called before each step; a hook that throws stops the compaction there.
    using StepHook = std::function<void(Step)>;

    static inline const QString kDatabaseName = QStringLiteral("zel.mdb");
    static inline const QString kSpareName = QStringLiteral("zel_nc.mdb");
    static inline const QString kTemporaryName = QStringLiteral("zel_compactado.tmp");

    explicit Compaction(QString programFolder);
    void setStepHook(StepHook hook) { m_hook = std::move(hook); }

    // Throws FileAccessError for a file that cannot be read, written or
    // removed, SqlError for any other failure (a damaged database included).
    void Compacta_Banco();

private:
    QString inFolder(const QString &name) const;
    void step(Step step) const;
    QString clearLeftovers() const;
    void check(const QString &database) const;
    void copySpare(const QString &database) const;
    void compact() const;
    void flush() const;
    void replace(const QString &database) const;
    bool hasRoomFor(qint64 bytes) const;
    FileAccessError noRoom(qint64 needed) const;
    void discardCopies() const;
    void removeSpare() const;

    QString m_programFolder;
    StepHook m_hook;
};

} // namespace zel
