#pragma once

#include "base/Progress.h"
#include "interchange/ActionOutcome.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zel {

class AppContext;
class FileSnapshot;

// How a workflow fails
// --------------------
// Inside a workflow a failure is an exception of the project's own types:
// SqlError (the database), FileAccessError (a file or folder) and LayoutError
// (a value that does not fit its record field). Nothing catches them on the
// way: a Transaction rolls back as one passes. At the workflow's edge each
// becomes one message and an outcome that the caller reports (the screen by
// the message alone, zel-batch by its exit code). No result of a file or
// database step is dropped: a step either throws or returns what the edge
// reports. A FileAccessError that reaches the edge carries the text shown.
//
// FileJob is that edge for the jobs on one interchange file, a return to
// process and a client file to import, and runs their common sequence:
//   1. the file is opened once and read as one snapshot: every pass and every
//      copy sees the bytes it held when it was opened;
//   2. the job accepts or refuses it, by its first line and its own checks;
//   3. every byte must be Windows-1252 text, and the file not saved in UTF-8;
//      the pass that checks it also takes the bytes' SHA-256 when the job
//      asks for it;
//   4. the job may end there, by what it finds of the file so far;
//   5. the job prepares, then applies the file in one transaction, committed
//      only when the file on disk is still the snapshot;
//   6. the job finishes what follows the commit;
//   7. the file moves to Ret_Proc, under the name the job keeps it by, and
//      the job reports.
// A refusal (steps 2-5) changes nothing and leaves the file where it is.
class FileJob {
public:
    // The words in which the refusals of a job end.
    struct Texts {
        QString again;         // "processe-o", "importe-o"
        QString nothingDone;   // what a refused file did not change
        QString notTextAdvice; // the last line of the refusal of a file that is not text
    };

    enum class Digest { None, Sha256 };

    FileJob(AppContext &context, Texts texts, Digest digest = Digest::None);
    virtual ~FileJob() = default;
    FileJob(const FileJob &) = delete;
    FileJob &operator=(const FileJob &) = delete;

    // Runs the job on the file `name` chosen in `folder`.
    ActionOutcome run(const QString &folder, const QString &name, const Progress &progress = {});

protected:
    AppContext &context() const { return m_context; }
    // The SHA-256 of the file's bytes in hexadecimal, once they are checked
    // as text; empty when the job does not ask for it.
    const QByteArray &digest() const { return m_digest; }
    // Moves the handled file to Ret_Proc as `kept`: Done, or Stayed after
    // saying why it could not leave its folder.
    ActionOutcome moveToProcessed(FileSnapshot &file, const QString &folder, const QString &name,
                                  const QString &kept) const;

private:
    // False, after showing why, when the job refuses the file.
    virtual bool accepts(const QString &name, QByteArrayView firstLine) = 0;
    // The outcome of a job that ends before it applies anything, once the
    // file is known to be text; nothing to go on.
    virtual std::optional<ActionOutcome> ends(FileSnapshot &, const QString & /*folder*/, const QString & /*name*/)
    {
        return std::nullopt;
    }
    // Before the transaction.
    virtual void prepare(FileSnapshot &, const QString & /*folder*/, const QString & /*name*/) {}
    // Inside the transaction; `file` stands at its first byte.
    virtual void apply(FileSnapshot &file, const QString &name, qint64 lines, const Progress &progress) = 0;
    // After the commit, before the report.
    virtual void committed() {}
    // The messages of a job done; `kept` is the name the file has in Ret_Proc
    // when it reached it under a name other than its own, else empty.
    virtual void report(const QString &name, const QString &kept) = 0;
    // The name the file is kept by in Ret_Proc: by default its own, or a free
    // one beside a namesake (HandledFiles::freeName), so that a namesake never
    // keeps a handled file in its folder.
    virtual QString keptName(const QString &folder, const QString &name) const;
    // The outcome of a job done whose file reached Ret_Proc.
    virtual ActionOutcome done() const { return ActionOutcome::Done; }

    QByteArray firstLine(FileSnapshot &file) const;
    bool isText(FileSnapshot &file, const QString &name, qint64 &lines);
    bool applied(FileSnapshot &file, const QString &name, qint64 lines, const Progress &progress);

    AppContext &m_context;
    Texts m_texts;
    Digest m_wantsDigest;
    QByteArray m_digest;
};

} // namespace zel
