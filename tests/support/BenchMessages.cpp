/*
 * Answers message and input boxes at once from fixed values, so that code which asks can run
 * unattended.
 */
#include "support/BenchMessages.h"

#include <cstdio>

namespace zel::test {

BenchMessages::BenchMessages(Echo echo, std::optional<Answer> toQuestions)
    : m_echo(echo)
    , m_toQuestions(toQuestions)
{
}

Answer BenchMessages::show(const Message &message)
{
    last = message.text;
    if (m_echo == Echo::Print)
        std::printf("message: %s\n", qPrintable(message.text));
    // OK boxes return before m_toQuestions is looked at, so a fixed answer reaches questions only.
    if (message.buttons == MessageButtons::Ok)
        return Answer::Ok;
    return m_toQuestions.value_or(message.defaultAnswer);
}

std::optional<QString> BenchMessages::input(const QString &, const QString &, const QString &defaultText)
{
    return typed.value_or(defaultText);
}

} // namespace zel::test
