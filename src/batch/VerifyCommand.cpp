/*
 * Shows the program folder before opening the session, so the path is displayed even when opening
 * fails; --completo is handed to open().
 */
#include "batch/VerifyCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchSession.h"

#include <QDir>

namespace zel {

int runVerificar(BatchSession &session, const BatchArguments &arguments)
{
    session.messages().show(Message::plain(QStringLiteral("Pasta do programa: ")
                                           + QDir::toNativeSeparators(session.context().programFolder())));
    return session.open(arguments.isSet("completo"));
}

} // namespace zel
