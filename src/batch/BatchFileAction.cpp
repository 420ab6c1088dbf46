#include "batch/BatchFileAction.h"

#include "base/FileAccessError.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "batch/ArgumentText.h"
#include "batch/BatchSession.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <optional>

namespace zel {

namespace {

namespace fs = std::filesystem;

fs::path pathOf(const QString &text)
{
    return fs::path(ArgumentText::encode(text).toStdString());
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(ArgumentText::readable(path));
}

int runOnFile(BatchSession &session, ReturnFileAction::Mode mode, const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return fileNotFound(session, file);
    // The screen lists only these kinds; any other file would be passed over without a word.
    if (InterchangeFiles::fileKind(info.fileName()) == InterchangeFiles::FileKind::None) {
        session.messages().show(Message::error(QStringLiteral("O arquivo ") + info.fileName()
                                               + QStringLiteral(" não é .Cad, .Dbt, .Rap nem .Rel.")));
        return BatchSession::kUnusable;
    }
    switch (ReturnFileAction(session.context(), mode).run(info.absolutePath(), info.fileName())) {
    case ActionOutcome::Done:
    case ActionOutcome::Transferred:
        return BatchSession::kSuccess;
    case ActionOutcome::Stayed:
    case ActionOutcome::DoneWithGap:
        return BatchSession::kLeftToUser;
    case ActionOutcome::NothingChosen:
    case ActionOutcome::Ignored:
    case ActionOutcome::AlreadyProcessed:
    case ActionOutcome::Refused:
    case ActionOutcome::Failed:
        break;
    }
    return BatchSession::kRefused;
}

// A rename within one folder, whose name is UTF-8, written to the disk.
std::optional<FileAccessError> rename(const QString &from, const QString &to)
{
    std::error_code error;
    fs::rename(pathOf(from), pathOf(to), error);
    if (!error)
        error = files::syncFolderOf(to);
    if (error)
        return FileAccessError::of(shown(to), error);
    return std::nullopt;
}

// A file left under its name in UTF-8 gets its own name back.
void giveNameBack(BatchSession &session, const QString &readable, const QString &file)
{
    std::error_code error;
    if (!fs::exists(pathOf(readable), error) || fs::exists(pathOf(file), error))
        return;
    const auto failure = rename(readable, file);
    if (!failure)
        return;
    const QString text = fs::exists(pathOf(file), error)
        ? QStringLiteral("O nome do arquivo ") + shown(file) + QStringLiteral(" não pôde ser gravado no disco: ")
        : QStringLiteral("O arquivo ") + shown(readable) + QStringLiteral(" ficou com o nome em UTF-8: ");
    session.messages().show(Message::error(text + failure->text()));
}

// A file whose name is not UTF-8 cannot be opened through Qt, which reads
// every name as UTF-8. It is handled under the name a person reads in it
// (each stray byte a Windows-1252 character), which is the name it keeps
// once moved to the processed files; a file the job leaves where it was
// gets its own name back.
int runUnderReadableName(BatchSession &session, ReturnFileAction::Mode mode, const QString &file)
{
    const QFileInfo info(file);
    if (!ArgumentText::isUtf8(info.path())) {
        session.messages().show(Message::error(QStringLiteral("O nome da pasta ") + shown(info.path())
                                               + QStringLiteral(" não está em UTF-8.")));
        return BatchSession::kUnusable;
    }
    std::error_code error;
    if (!fs::is_regular_file(pathOf(file), error))
        return fileNotFound(session, file);
    const QString readable = info.path() + u'/' + ArgumentText::readable(info.fileName());
    const QString cannotRename = QStringLiteral("O nome do arquivo ") + shown(file)
        + QStringLiteral(" não está em UTF-8 e não pôde ser regravado em UTF-8: ");
    if (fs::exists(pathOf(readable), error)) {
        session.messages().show(Message::error(cannotRename + QStringLiteral("já existe um arquivo com esse nome.")));
        return BatchSession::kUnusable;
    }
    if (const auto failure = rename(file, readable)) {
        session.messages().show(Message::error(cannotRename + failure->text()));
        giveNameBack(session, readable, file);
        return BatchSession::kUnusable;
    }
    const int exitCode = runOnFile(session, mode, readable);
    giveNameBack(session, readable, file);
    return exitCode;
}

} // namespace

int runFileAction(BatchSession &session, ReturnFileAction::Mode mode, const QString &file)
{
    if (ArgumentText::isUtf8(file))
        return runOnFile(session, mode, file);
    return runUnderReadableName(session, mode, file);
}

int fileNotFound(BatchSession &session, const QString &file)
{
    session.messages().show(Message::error(QStringLiteral("Arquivo não encontrado: ") + shown(file)));
    return BatchSession::kUnusable;
}

} // namespace zel
