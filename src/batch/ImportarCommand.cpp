/*
 * Opens the session and passes the file argument to the shared return-file action in client-import
 * mode, whose exit code becomes the command's.
 */
#include "batch/ImportarCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchFileAction.h"
#include "batch/BatchSession.h"

namespace zel {

int runImportar(BatchSession &session, const BatchArguments &arguments)
{
    const QString file = arguments.file(0);
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    return runFileAction(session, ReturnFileAction::Mode::ImportClients, file);
}

} // namespace zel
