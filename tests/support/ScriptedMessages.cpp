/*
 * Plays the user in tests by handing out queued answers and inputs in order. A box that finds its
 * queue empty gets its default and leaves a fault, so the code under test runs on. verify reports
 * those faults together with unused entries as one failure.
 */
#include "support/ScriptedMessages.h"

#include <QTest>

namespace zel::test {

Answer ScriptedMessages::show(const Message &message)
{
    m_shown.append(message);
    // The action runs before an answer is taken, so one it queues still serves this box.
    if (m_action)
        m_action(message);
    // An OK box uses up no scripted answer, so only questions need one.
    if (message.buttons == MessageButtons::Ok)
        return Answer::Ok;
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    m_faults << QStringLiteral("question nobody scripted: \"%1\"").arg(message.text);
    return message.defaultAnswer;
}

std::optional<QString> ScriptedMessages::input(const QString &prompt, const QString &, const QString &defaultText)
{
    m_prompts.append(prompt);
    if (!m_inputs.isEmpty())
        return m_inputs.takeFirst();
    m_faults << QStringLiteral("input box nobody scripted: \"%1\"").arg(prompt);
    return defaultText;
}

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const Message &message : m_shown)
        result << message.text;
    return result;
}

void ScriptedMessages::verify()
{
    QStringList faults = m_faults;
    if (!m_answers.isEmpty())
        faults << QStringLiteral("%1 scripted answer(s) nobody asked for").arg(m_answers.size());
    if (!m_inputs.isEmpty())
        faults << QStringLiteral("%1 scripted input(s) nobody asked for").arg(m_inputs.size());
    // Everything is reset before the failure is raised, so leftovers do not reach the next test.
    m_faults.clear();
    m_answers.clear();
    m_inputs.clear();
    m_action = {};
    clear();
    if (!faults.isEmpty())
        QTest::qFail(qPrintable(faults.join(QStringLiteral("; "))), __FILE__, __LINE__);
}

} // namespace zel::test
