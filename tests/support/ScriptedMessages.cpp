#include "support/ScriptedMessages.h"

namespace zel::test {

Answer ScriptedMessages::show(const Message &message)
{
    m_shown.append(message);
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return message.buttons == MessageButtons::Ok ? Answer::Ok : message.defaultAnswer;
}

std::optional<QString> ScriptedMessages::input(const QString &prompt, const QString &, const QString &defaultText)
{
    m_prompts.append(prompt);
    if (!m_inputs.isEmpty())
        return m_inputs.takeFirst();
    return defaultText;
}

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const Message &message : m_shown)
        result << message.text;
    return result;
}

} // namespace zel::test
