#include "lots/ValueRule.h"

#include "base/Messages.h"
#include "lots/DueDateRule.h"
#include "lots/RuleQuestion.h"
#include "lots/TypedAmount.h"

namespace zel {

ValueRule::Result ValueRule::check(const QString &typed, Messages &messages)
{
    const std::optional<Centavos> amount = TypedAmount::parse(typed);
    if (!amount) {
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
    if (*amount > kHighest
        && !askRuleQuestion(messages, QStringLiteral("Você informou um valor superior a 5.000,00"), shown,
                            DueDateRule::kConfirm))
        return {RuleVerdict::Abandon, {}};
    return {RuleVerdict::Accepted, *amount};
}

} // namespace zel
