#include "batch/ImportarCommand.h"

#include "batch/BatchFileAction.h"
#include "batch/BatchSession.h"

namespace zel {

int runImportar(BatchSession &session, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return BatchSession::usageError(QStringLiteral("importar ARQUIVO"));
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    return runFileAction(session, ReturnFileAction::Mode::ImportClients, arguments[0]);
}

} // namespace zel
