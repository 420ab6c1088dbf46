#include "batch/RetornoCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchCompany.h"
#include "batch/BatchFileAction.h"
#include "batch/BatchSession.h"

namespace zel {

int runRetorno(BatchSession &session, const BatchArguments &arguments)
{
    const QString file = arguments.file(0);
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    if (!BatchCompany::use(session, int16_t(arguments.number("empresa"))))
        return BatchSession::kRefused;
    return runFileAction(session, ReturnFileAction::Mode::ProcessReturns, file);
}

} // namespace zel
