#include "batch/ConsoleMessages.h"

#include "batch/ArgumentText.h"

#include <QRegularExpression>

#include <cstdio>

namespace zel {

Answer ConsoleMessages::show(const Message &message)
{
    m_shown.append(message);
    print(message.text);
    if (m_policy)
        return m_policy(message);
    return message.buttons == MessageButtons::Ok ? Answer::Ok : message.defaultAnswer;
}

std::optional<QString> ConsoleMessages::input(const QString &prompt, const QString &, const QString &defaultText)
{
    print(prompt);
    return defaultText;
}

QStringList ConsoleMessages::linesOf(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

Answer ConsoleMessages::byOption(bool given, const char *option)
{
    if (given)
        return Answer::Yes;
    print(QStringLiteral("Respondido Não: use --") + QLatin1String(option) + QStringLiteral(" para responder Sim."));
    return Answer::No;
}

// A byte of an argument that is not UTF-8 is shown as the Windows-1252
// character it stands for; kept apart, it would also stop the text from
// being split into its lines.
void ConsoleMessages::print(const QString &text)
{
    for (const QString &line : linesOf(ArgumentText::readable(text))) {
        const QByteArray bytes = line.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}

} // namespace zel
