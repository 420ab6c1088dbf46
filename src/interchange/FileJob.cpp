/*
 * Runs one file through a fixed sequence of steps that derived jobs fill in through virtual
 * methods. run() passes a single FileSnapshot to each step, and every pass over its lines starts
 * by rewinding it. Steps that refuse show their own message and return false; steps that fail
 * throw, and showingFailure turns that into the Failed outcome. The commit inside applied() is the
 * turning point: before it a refusal leaves the database as it was, after it the job can only
 * finish, move the file and report.
 */
#include "interchange/FileJob.h"

#include "app/AppContext.h"
#include "base/FileAccessError.h"
#include "database/ShowingFailure.h"
#include "database/Transaction.h"
#include "interchange/FileSnapshot.h"
#include "interchange/HandledFiles.h"
#include "interchange/LineReader.h"
#include "interchange/TextFileScan.h"

#include <QDir>

namespace zel {

FileJob::FileJob(AppContext &context, Texts texts, Digest digest)
    : m_context(context)
    , m_texts(std::move(texts))
    , m_wantsDigest(digest)
{
}

ActionOutcome FileJob::run(const QString &folder, const QString &name, const Progress &progress)
{
    const auto job = [&] {
        FileSnapshot file(QDir(folder).filePath(name));
        qint64 lines = 0;
        // The order matters: isText() runs only for an accepted file, and it fills the line count
        // that apply() receives later.
        if (!accepts(name, firstLine(file)) || !isText(file, name, lines))
            return ActionOutcome::Refused;
        if (const std::optional<ActionOutcome> ended = ends(file, folder, name))
            return *ended;
        prepare(file, folder, name);
        if (!applied(file, name, lines, progress))
            return ActionOutcome::Refused;
        // Reached only after the commit, so an exception from here on gives Failed although the
        // database work stays.
        committed();
        // The end of the job is said once the file is where it belongs, or
        // after the failure that keeps it where it was.
        const QString kept = keptName(folder, name);
        const ActionOutcome moved = moveToProcessed(file, folder, name, kept);
        // The job hears of a name only when the file arrived under a different one; a file that
        // stayed, or kept its own name, gives an empty string.
        report(name, moved == ActionOutcome::Done && kept != name ? kept : QString());
        // Stayed takes precedence over the job's own done() outcome.
        return moved == ActionOutcome::Done ? done() : moved;
    };
    // A file the job cannot read or write is an error of the job, in a box of its own.
    return showingFailure(m_context.messages(), ActionOutcome::Failed, job,
                          [](const FileAccessError &error) { return Message::error(error.description()); });
}

QString FileJob::keptName(const QString &folder, const QString &name) const
{
    return HandledFiles(m_context).freeName(folder, name, [](const QString &) { return false; });
}

QByteArray FileJob::firstLine(FileSnapshot &file) const
{
    LineReader reader(file.rewound());
    QByteArrayView line;
    // An empty file is no failure: next() finds no line and the job gets an empty first line to
    // judge. The line is copied because the reader ends with this method.
    if (!reader.next(line) && reader.failed())
        throw file.readFailure();
    return line.toByteArray();
}

bool FileJob::isText(FileSnapshot &file, const QString &name, qint64 &lines)
{
    std::optional<QCryptographicHash> hash;
    // The hash is attached before the scan reads, so one pass serves both the check and the
    // digest.
    if (m_wantsDigest == Digest::Sha256)
        file.feed(&hash.emplace(QCryptographicHash::Sha256));
    const TextFileScan scan = TextFileScan::of(file.rewound());
    // Detached before anything can throw or return, since the hash is a local and later passes
    // read the same snapshot.
    file.feed(nullptr);
    if (hash)
        m_digest = hash->result().toHex();
    if (scan.readFailed)
        throw file.readFailure();
    // Zero stands for no offending line in both checks.
    if (scan.firstNonTextLine != 0) {
        m_context.messages().error(QStringLiteral("O arquivo ") + name
                                   + QStringLiteral(" não é um arquivo texto: a linha ")
                                   + QString::number(scan.firstNonTextLine)
                                   + QStringLiteral(" tem caracteres inválidos.\r") + m_texts.notTextAdvice);
        return false;
    }
    if (scan.utf8Line != 0) {
        m_context.messages().error(QStringLiteral("O arquivo ") + name
                                   + QStringLiteral(" está gravado em UTF-8, não em Windows-1252: a linha ")
                                   + QString::number(scan.utf8Line)
                                   + QStringLiteral(" teria seus acentos trocados e seus campos deslocados.\r"
                                                    "Grave o arquivo em Windows-1252 e ")
                                   + m_texts.again + QStringLiteral(" novamente.\r") + m_texts.nothingDone);
        return false;
    }
    lines = scan.lines;
    return true;
}

// False when the file changed on disk while it was applied: the transaction
// rolls back, as the bytes applied are no longer the file's.
bool FileJob::applied(FileSnapshot &file, const QString &name, qint64 lines, const Progress &progress)
{
    // Leaving without commit(), by the return below or by an exception from apply(), rolls the
    // work back.
    Transaction transaction(m_context.database());
    apply(file.rewound(), name, lines, progress);
    // Checked after the last read and before the commit; any earlier, a change made during apply()
    // would go unnoticed.
    if (file.changed()) {
        m_context.messages().error(QStringLiteral("O arquivo ") + name
                                   + QStringLiteral(" foi alterado enquanto era lido.\r") + m_texts.nothingDone
                                   + QStringLiteral("\rAguarde o fim da gravação do arquivo e ") + m_texts.again
                                   + QStringLiteral(" novamente."));
        return false;
    }
    transaction.commit();
    return true;
}

// The job is done: a file that cannot leave its folder is said, as a later
// run would find it there and handle it again.
ActionOutcome FileJob::moveToProcessed(FileSnapshot &file, const QString &folder, const QString &name,
                                       const QString &kept) const
{
    try {
        // Both a false result and an exception end as Stayed, but only the exception is reported
        // here.
        return HandledFiles(m_context).moveToProcessed(file, folder, kept) ? ActionOutcome::Done
                                                                           : ActionOutcome::Stayed;
    } catch (const FileAccessError &error) {
        // Caught here and not at the edge in run(), because the work is already committed: the
        // outcome is Stayed instead of Failed, and report() still runs.
        m_context.messages().error(QStringLiteral("O arquivo ") + name
                                   + QStringLiteral(" foi processado, mas não pôde ser movido "
                                                    "para a pasta Ret_Proc:\r")
                                   + error.description() + QStringLiteral("\rRetire-o da pasta ")
                                   + QDir::fromNativeSeparators(folder)
                                   + QStringLiteral(" para que não seja processado de novo."));
    }
    return ActionOutcome::Stayed;
}

} // namespace zel
