#include "batch/RetornoCommand.h"

#include "batch/BatchCompany.h"
#include "batch/BatchFileAction.h"
#include "batch/BatchSession.h"

namespace zel {

int runRetorno(BatchSession &session, const QStringList &arguments)
{
    const QString usage = QStringLiteral("retorno --empresa CODIGO ARQUIVO");
    if (arguments.size() != 3 || arguments[0] != QLatin1String("--empresa"))
        return BatchSession::usageError(usage);
    const auto company = BatchCompany::parseCode(arguments[1]);
    if (!company)
        return BatchSession::usageError(usage);
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    if (!BatchCompany::use(session, *company))
        return BatchSession::kRefused;
    return runFileAction(session, ReturnFileAction::Mode::ProcessReturns, arguments[2]);
}

} // namespace zel
