#include "batch/RemessaCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchCompany.h"
#include "batch/BatchSession.h"
#include "interchange/RemittanceGeneration.h"
#include "interchange/RemittanceGenerationTexts.h"

namespace zel {

namespace {

// Folders are created, the confirmation is given, an earlier file is
// replaced only when asked, and a failing step is not tried again.
Answer answerOf(const Message &message, bool replace)
{
    if (message.id == Question::ReplaceRemittance)
        return ConsoleMessages::byOption(replace, "substituir");
    if (message.id == Question::RetryFailedStep)
        return Answer::No;
    if (message.buttons == MessageButtons::YesNo)
        return Answer::Yes;
    return Answer::Ok;
}

} // namespace

int runRemessa(BatchSession &session, const BatchArguments &arguments)
{
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    if (!BatchCompany::use(session, int16_t(arguments.number("empresa"))))
        return BatchSession::kRefused;
    session.messages().setPolicy(
        [replace = arguments.isSet("substituir")](const Message &message) { return answerOf(message, replace); });
    return RemittanceGeneration(session.context(), arguments.number("lote")).run()
            == RemittanceGeneration::Outcome::Generated
        ? BatchSession::kSuccess
        : BatchSession::kRefused;
}

} // namespace zel
