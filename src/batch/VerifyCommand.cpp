#include "batch/VerifyCommand.h"

#include "batch/BatchSession.h"

#include <QDir>

namespace zel {

int runVerificar(BatchSession &session, const BatchArguments &)
{
    session.messages().show(Message::plain(QStringLiteral("Pasta do programa: ")
                                           + QDir::toNativeSeparators(session.context().programFolder())));
    return session.open();
}

} // namespace zel
