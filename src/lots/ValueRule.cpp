/*
 * Takes a typed amount through a chain of checks, from unreadable to merely doubtful, and returns
 * a verdict with the amount when it is accepted. The first failed check asks its question and ends
 * the chain, so the user answers at most one box per call. The refusals offer retyping, while a
 * high value can be confirmed and accepted. Limits are compared in centavos.
 */
#include "lots/ValueRule.h"

#include "base/Messages.h"
#include "lots/DueDateRule.h"
#include "lots/RuleQuestion.h"
#include "lots/TypedAmount.h"

namespace zel {

const QString ValueRule::kFieldTooLarge =
    QStringLiteral("Você informou um valor maior que o arquivo de remessa comporta: até 9.999.999.999.999,99 "
                   "(15 dígitos).");
const QString ValueRule::kTotalTooLarge =
    QStringLiteral("Com este valor o total do lote passa do que o arquivo de remessa comporta: até "
                   "999.999.999.999.999,99 (17 dígitos).");

namespace {

// The lot's total with `amount` in its rows; nothing past any amount.
std::optional<Centavos> totalWith(Centavos amount, const ValueRule::Lot &lot)
{
    qint64 taken = 0;
    if (!lot.others || __builtin_mul_overflow(amount.value(), lot.rows, &taken))
        return std::nullopt;
    Centavos total = *lot.others;
    if (!total.tryAdd(Centavos(taken)))
        return std::nullopt;
    return total;
}

} // namespace

ValueRule::Result ValueRule::check(const QString &typed, Messages &messages)
{
    return check(typed, messages, Lot());
}

ValueRule::Result ValueRule::check(const QString &typed, Messages &messages, const Lot &lot)
{
    const std::optional<Centavos> amount = TypedAmount::parse(typed);
    if (!amount) {
        // The box shows the text as typed, since there is no amount to lay out.
        const bool again =
            askRuleQuestion(messages, QStringLiteral("Você informou um valor inválido."), typed, DueDateRule::kRetype);
        return {again ? RuleVerdict::Retype : RuleVerdict::Abandon, {}};
    }
    const QString shown = TypedAmount::plain(*amount);
    if (amount->value() <= 0) {
        const bool again = askRuleQuestion(messages, QStringLiteral("Você informou um valor menor ou igual a zero."),
                                           shown, DueDateRule::kRetype);
        return {again ? RuleVerdict::Retype : RuleVerdict::Abandon, {}};
    }
    if (*amount > kLargestDebit) {
        const bool again = askRuleQuestion(messages, kFieldTooLarge, shown, DueDateRule::kRetype);
        return {again ? RuleVerdict::Retype : RuleVerdict::Abandon, {}};
    }
    // One row's value can fit its record while the sum does not fit the trailer, so this check
    // follows the single-value one. An absent total is refused like one over the limit.
    if (const std::optional<Centavos> total = totalWith(*amount, lot); !total || *total > kLargestTotal) {
        const bool again = askRuleQuestion(messages, kTotalTooLarge, shown, DueDateRule::kRetype);
        return {again ? RuleVerdict::Retype : RuleVerdict::Abandon, {}};
    }
    // Exactly 5.000,00 passes without a question; 5.000,01 asks. A No here abandons the entry and
    // does not offer retyping, unlike the checks above.
    if (*amount > kHighest
        && !askRuleQuestion(messages, QStringLiteral("Você informou um valor superior a 5.000,00"), shown,
                            DueDateRule::kConfirm, Question::ConfirmDoubtful))
        return {RuleVerdict::Abandon, {}};
    return {RuleVerdict::Accepted, *amount};
}

} // namespace zel
