#include "batch/BatchFileAction.h"

#include "base/InterchangeFiles.h"
#include "batch/BatchSession.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

int runFileAction(BatchSession &session, ReturnFileAction::Mode mode, const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile()) {
        session.messages().show(
            Message::error(QStringLiteral("Arquivo não encontrado: ") + QDir::toNativeSeparators(file)));
        return BatchSession::kUnusable;
    }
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
    case ActionOutcome::NothingChosen:
    case ActionOutcome::Ignored:
    case ActionOutcome::Refused:
    case ActionOutcome::Stayed:
    case ActionOutcome::Failed:
        break;
    }
    return BatchSession::kRefused;
}

} // namespace zel
