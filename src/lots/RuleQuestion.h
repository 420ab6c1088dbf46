#pragma once

#include <QString>

namespace zel {

class Messages;

// One question of the due-date and value rules: problem + " ( " + shown +
// " )" CR + question, information icon, Yes and No with Yes preselected,
// title "Mensagem". True for Yes.
bool askRuleQuestion(Messages &messages, const QString &problem, const QString &shown, const QString &question);

} // namespace zel
