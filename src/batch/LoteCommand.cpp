#include "batch/LoteCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchCommand.h"
#include "batch/BatchCompany.h"
#include "batch/BatchSession.h"
#include "lots/DueDateRule.h"
#include "lots/LotGeneration.h"
#include "lots/LotList.h"
#include "lots/LotLock.h"
#include "lots/LotNumber.h"
#include "lots/LotRows.h"
#include "lots/NewLot.h"
#include "lots/ValueRule.h"

#include <limits>

namespace zel {

namespace {

// --lote proximo: the number the new-lot screen proposes.
const QString kNext = QStringLiteral("proximo");

const QString kLocked =
    QStringLiteral("Não é possivel alterar o lote.\r\nA remessa deste lote aguarda a transmissão no diretório do EDI.");

struct Options {
    QString number; // --lote as typed
    int16_t company = 0;
    int16_t movement = 0;
    bool repeat = false; // --repetir
    qint32 previousLot = 0;
    bool sameValues = false;
    std::optional<QString> value;   // --valor, as typed
    std::optional<QString> dueDate; // --vencimento, as typed
    bool confirm = false;
};

std::optional<QString> optional(const BatchArguments &arguments, const char *option)
{
    return arguments.isSet(option) ? std::optional(arguments.value(option)) : std::nullopt;
}

Options optionsOf(const BatchArguments &arguments)
{
    Options options;
    options.number = arguments.value("lote");
    options.company = int16_t(arguments.number("empresa"));
    options.movement = arguments.isSet("cancelamento") ? 1 : 0;
    options.repeat = arguments.isSet("repetir");
    // A number no lot can have names a lot without rows.
    const qint64 previous = arguments.number("repetir");
    options.previousLot = previous <= std::numeric_limits<qint32>::max() ? qint32(previous) : 0;
    options.sameValues = arguments.isSet("mesmos-valores");
    options.value = optional(arguments, "valor");
    options.dueDate = optional(arguments, "vencimento");
    options.confirm = arguments.isSet("confirmar");
    return options;
}

// The answers of the person the options stand for: the values of the lot
// repeated only with --mesmos-valores, a value or date that the rules doubt
// kept only with --confirmar, nothing typed again.
Answer answerOf(const Message &message, const Options &options)
{
    if (message.id == Question::RepeatLotValues)
        return options.sameValues ? Answer::Yes : Answer::No;
    if (message.id == Question::ConfirmDoubtful)
        return ConsoleMessages::byOption(options.confirm, "confirmar");
    return message.buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
}

// The value and the due date the new lot's rows get, when the rules accept them.
struct Settings {
    std::optional<Centavos> value;
    std::optional<QDate> dueDate;
};

std::optional<Settings> settingsOf(AppContext &context, const Options &options)
{
    // As an empty answer to the lot screen's input box.
    if ((options.value && options.value->isEmpty()) || (options.dueDate && options.dueDate->isEmpty())) {
        context.messages().error(LotList::kEmptyAnswer);
        return std::nullopt;
    }
    Settings settings;
    if (options.value) {
        const ValueRule::Result result = ValueRule::check(*options.value, context.messages());
        if (result.verdict != RuleVerdict::Accepted)
            return std::nullopt;
        settings.value = result.amount;
    }
    if (options.dueDate) {
        const DueDateRule::Result result = DueDateRule::check(*options.dueDate, context.messages(), context.clock());
        if (result.verdict != RuleVerdict::Accepted)
            return std::nullopt;
        settings.dueDate = result.date;
    }
    return settings;
}

// The lot may be created: its number is free for the company and, when the
// lot is to be changed, no remittance of that number waits for the transfer.
bool mayCreate(AppContext &context, const Options &options, qint32 lot)
{
    if (LotNumber::exists(context.database(), options.company, lot)) {
        context.messages().show(Message::plain(LotNumber::kExists));
        return false;
    }
    if ((options.value || options.dueDate) && LotLock::isLocked(context, context.company(), lot)) {
        context.messages().error(kLocked);
        return false;
    }
    return true;
}

// The rows written through the lot generation the screens run, 0 after the
// refusal was shown; nothing is kept unless all went through.
qint64 create(AppContext &context, const Options &options, const LotTarget &target, const Settings &settings)
{
    const auto source = options.repeat ? LotGeneration::Source::PreviousLot : LotGeneration::Source::AllClients;
    const LotGeneration::Result generated = LotGeneration(context, target).run(source, {}, options.previousLot, [&] {
        LotRows rows(context.database(), target.company, target.lot);
        if (settings.value)
            rows.setValue(*settings.value);
        if (settings.dueDate)
            rows.setDueDate(*settings.dueDate);
    });
    return generated.written;
}

int createLot(AppContext &context, const Options &options, qint32 lot)
{
    if (!mayCreate(context, options, lot))
        return BatchSession::kRefused;
    const std::optional<Settings> settings = settingsOf(context, options);
    if (!settings)
        return BatchSession::kRefused;
    const qint64 written = create(context, options, {lot, options.company, options.movement}, *settings);
    if (written == 0)
        return BatchSession::kRefused;
    ConsoleMessages::print(LotGeneration::progressText(written, written));
    return BatchSession::kSuccess;
}

} // namespace

std::optional<QString> checkLote(const BatchArguments &arguments)
{
    const QString number = arguments.value("lote");
    if (number != kNext && !BatchOption{"lote", "N", true, BatchOption::Value::Number}.accepts(number))
        return QStringLiteral("valor inválido para --lote: ") + number;
    if (arguments.isSet("mesmos-valores") && !arguments.isSet("repetir"))
        return QStringLiteral("a opção --mesmos-valores precisa de --repetir");
    return std::nullopt;
}

int runLote(BatchSession &session, const BatchArguments &arguments)
{
    const Options options = optionsOf(arguments);
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    const QString number = options.number == kNext ? NewLot(session.context()).proposal() : options.number;
    // No number left to propose gets the refusal of a number the screen cannot take.
    const std::optional<qint32> lot = number.isEmpty() ? std::nullopt : LotNumber::parse(number);
    if (!lot) {
        session.messages().show(Message::plain(LotNumber::kInvalid));
        return BatchSession::kRefused;
    }
    if (!BatchCompany::use(session, options.company))
        return BatchSession::kRefused;
    if (options.number == kNext)
        ConsoleMessages::print(QStringLiteral("Próximo Nº Lote: ") + QString::number(*lot));
    session.messages().setPolicy([options](const Message &message) { return answerOf(message, options); });
    return createLot(session.context(), options, *lot);
}

} // namespace zel
