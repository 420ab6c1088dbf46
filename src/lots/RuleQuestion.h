#pragma once

#include "base/Question.h"

#include <QString>

namespace zel {

class Messages;

// One question of the due-date and value rules: problem + " ( " + shown +
// " )" CR + question, information icon, Yes and No with Yes preselected,
// title "Mensagem", asked as `id`. True for Yes.
bool askRuleQuestion(Messages &messages, const QString &problem, const QString &shown, const QString &question,
                     Question id = Question::None);

} // namespace zel
