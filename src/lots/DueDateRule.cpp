/*
 * Turns a typed due date into a verdict, asking the user through Messages at each doubt. check()
 * parses the text with read(), compares the date with the clock's today, and then goes through the
 * confirmations. An unreadable or past date ends in retyping or abandoning, while a distant or
 * weekend date can still be accepted.
 */
#include "lots/DueDateRule.h"

#include "base/Clock.h"
#include "base/Messages.h"
#include "lots/RuleQuestion.h"

#include <QStringList>

namespace zel {

const QString DueDateRule::kRetype = QStringLiteral("Deseja redigitar?");
const QString DueDateRule::kConfirm = QStringLiteral("Confirma esta data?");

namespace {

constexpr int kDaysAhead = 90;

bool digitsOnly(const QString &text, qsizetype minimum, qsizetype maximum)
{
    if (text.size() < minimum || text.size() > maximum)
        return false;
    // Only '0' to '9' pass; QChar::isDigit() would also take digits of other scripts. Signs and
    // blanks fail here, before toInt() sees them.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QDate DueDateRule::read(const QString &typed)
{
    const QStringList parts = typed.split(u'/');
    if (parts.size() != 3 || !digitsOnly(parts[0], 1, 2) || !digitsOnly(parts[1], 1, 2) || !digitsOnly(parts[2], 4, 4))
        return {};
    // 31/2/2025 passes the digit checks, but QDate knows no such day and becomes invalid.
    return QDate(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
}

QString DueDateRule::stored(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

DueDateRule::Result DueDateRule::check(const QString &typed, Messages &messages, const Clock &clock)
{
    const QDate date = read(typed);
    if (!date.isValid()) {
        const bool again =
            askRuleQuestion(messages, QStringLiteral("Você informou uma data inválida."), typed, kRetype);
        return {again ? RuleVerdict::Retype : RuleVerdict::Abandon, {}};
    }
    const QDate today = clock.today();
    const QString shown = stored(date);
    if (date < today) {
        const bool again =
            askRuleQuestion(messages, QStringLiteral("Você informou uma data inferior a atual."), shown, kRetype);
        return {again ? RuleVerdict::Retype : RuleVerdict::Abandon, {}};
    }
    // Two of these can apply to one date, and both are then asked. Exactly 90 days raises no
    // question: with today 1 March, 30 May is within the limit and 31 May is beyond it.
    const struct {
        bool applies;
        QString problem;
    } confirmations[] = {
        {date > today.addDays(kDaysAhead), QStringLiteral("Você informou uma data superior a 90 dias.")},
        {date.dayOfWeek() == Qt::Sunday, QStringLiteral("A data informada é domingo.")},
        {date.dayOfWeek() == Qt::Saturday, QStringLiteral("A data informada é sábado.")},
    };
    for (const auto &confirmation : confirmations) {
        if (confirmation.applies
            && !askRuleQuestion(messages, confirmation.problem, shown, kConfirm, Question::ConfirmDoubtful))
            return {RuleVerdict::Abandon, {}};
    }
    return {RuleVerdict::Accepted, date};
}

} // namespace zel
