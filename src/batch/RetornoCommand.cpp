#include "batch/RetornoCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchCompany.h"
#include "batch/BatchFileAction.h"
#include "batch/BatchSession.h"
#include "interchange/ReturnProcessor.h"

namespace zel {

int runRetorno(BatchSession &session, const BatchArguments &arguments)
{
    const QString file = arguments.file(0);
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    if (!BatchCompany::use(session, int16_t(arguments.number("empresa"))))
        return BatchSession::kRefused;
    // A sequence number the bank already sent is applied only with --confirmar.
    const bool confirm = arguments.isSet("confirmar");
    session.messages().setPolicy([confirm](const Message &message) {
        if (message.text.endsWith(ReturnProcessor::kRepeatQuestion))
            return confirm ? Answer::Yes : Answer::No;
        return message.buttons == MessageButtons::Ok ? Answer::Ok : message.defaultAnswer;
    });
    return runFileAction(session, ReturnFileAction::Mode::ProcessReturns, file);
}

} // namespace zel
