#include "batch/VerifyCommand.h"

#include "batch/BatchSession.h"

namespace zel {

int runVerificar(BatchSession &session, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return BatchSession::usageError(QStringLiteral("verificar"));
    return session.open();
}

} // namespace zel
