#include "batch/RemessaCommand.h"

#include "batch/BatchCompany.h"
#include "batch/BatchSession.h"
#include "interchange/GerarRemessaTexts.h"
#include "interchange/Gerar_Remessa.h"

namespace zel {

namespace {

struct Options {
    int16_t company = 0;
    qint64 lot = 0;
    bool replace = false;
};

std::optional<Options> parse(const QStringList &arguments)
{
    Options options;
    bool haveCompany = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &flag = arguments[i];
        if (flag == QLatin1String("--substituir")) {
            options.replace = true;
        } else if (flag == QLatin1String("--empresa") && i + 1 < arguments.size()) {
            const auto code = BatchCompany::parseCode(arguments[++i]);
            if (!code)
                return std::nullopt;
            options.company = *code;
            haveCompany = true;
        } else if (flag == QLatin1String("--lote") && i + 1 < arguments.size()) {
            bool ok = false;
            options.lot = arguments[++i].toLongLong(&ok);
            if (!ok || options.lot <= 0)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!haveCompany || options.lot == 0)
        return std::nullopt;
    return options;
}

// Folders are created, the confirmation is given, an earlier file is
// replaced only when asked, and a failing step is not tried again.
Answer answerOf(const Message &message, bool replace)
{
    if (message.text == GerarRemessaTexts::kReplaceQuestion)
        return replace ? Answer::Yes : Answer::No;
    if (message.text.endsWith(GerarRemessaTexts::kRetryQuestion))
        return Answer::No;
    if (message.buttons == MessageButtons::YesNo)
        return Answer::Yes;
    return Answer::Ok;
}

} // namespace

int runRemessa(BatchSession &session, const QStringList &arguments)
{
    const auto options = parse(arguments);
    if (!options)
        return BatchSession::usageError(QStringLiteral("remessa --empresa CODIGO --lote N [--substituir]"));
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    if (!BatchCompany::use(session, options->company))
        return BatchSession::kRefused;
    session.messages().setPolicy(
        [replace = options->replace](const Message &message) { return answerOf(message, replace); });
    return Gerar_Remessa(session.context(), options->lot).run() == Gerar_Remessa::Outcome::Generated
        ? BatchSession::kSuccess
        : BatchSession::kRefused;
}

} // namespace zel
