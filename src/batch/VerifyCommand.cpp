#include "batch/VerifyCommand.h"

#include "batch/BatchSession.h"

namespace zel {

int runVerificar(BatchSession &session, const BatchArguments &)
{
    return session.open();
}

} // namespace zel
