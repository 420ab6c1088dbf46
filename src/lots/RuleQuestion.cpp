/*
 * Puts the text or amount being questioned in parentheses between the problem and the question,
 * then passes the whole box to Messages and returns its answer.
 */
#include "lots/RuleQuestion.h"

#include "base/Messages.h"

namespace zel {

bool askRuleQuestion(Messages &messages, const QString &problem, const QString &shown, const QString &question,
                     Question id)
{
    return messages.ask({problem + QStringLiteral(" ( ") + shown + QStringLiteral(" )\r") + question, kTitleMensagem,
                         MessageIcon::Information, MessageButtons::YesNo, Answer::Yes, false, id});
}

} // namespace zel
