/*
 * Processes bank return files: one named file for one company, or all that wait in the return
 * folder. checkRetorno gives the reason a command line cannot be used, and runRetorno counts on
 * its having passed. The session is opened first, then the answers to questions are set, and only
 * then does processing start.
 */
#include "batch/RetornoCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchCompany.h"
#include "batch/BatchFileAction.h"
#include "batch/BatchSession.h"
#include "batch/PendingReturns.h"
#include "interchange/ReturnProcessor.h"

namespace zel {

std::optional<QString> checkRetorno(const BatchArguments &arguments)
{
    // With --pendentes a file argument is refused by name, while --empresa stays optional.
    if (arguments.isSet("pendentes"))
        return arguments.count() > 0 ? std::optional(QStringLiteral("argumento a mais: ") + arguments.argument(0))
                                     : std::nullopt;
    if (arguments.count() == 0)
        return QStringLiteral("falta o argumento ARQUIVO (ou --pendentes)");
    if (!arguments.isSet("empresa"))
        return QStringLiteral("falta a opção --empresa");
    return std::nullopt;
}

int runRetorno(BatchSession &session, const BatchArguments &arguments)
{
    const bool pending = arguments.isSet("pendentes");
    const QString file = pending ? QString() : arguments.file(0);
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    // A sequence number the bank already sent is applied only with --confirmar.
    const bool confirm = arguments.isSet("confirmar");
    session.messages().setPolicy([confirm](const Message &message) {
        if (message.id == Question::ApplyRepeatedReturn)
            return ConsoleMessages::byOption(confirm, "confirmar");
        // A plain notice is acknowledged; other questions get their own default answer, so nothing
        // waits for a person.
        return message.buttons == MessageButtons::Ok ? Answer::Ok : message.defaultAnswer;
    });
    const std::optional<int16_t> company =
        arguments.isSet("empresa") ? std::optional(int16_t(arguments.number("empresa"))) : std::nullopt;
    if (pending)
        return PendingReturns(session, company).run();
    // checkRetorno demands --empresa when --pendentes is absent, so company holds a value here.
    if (!BatchCompany::use(session, *company))
        return BatchSession::kRefused;
    return runFileAction(session, ReturnFileAction::Mode::ProcessReturns, file);
}

} // namespace zel
