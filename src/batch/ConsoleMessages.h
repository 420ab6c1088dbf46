#pragma once

#include "base/Messages.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace zel {

// The message seam of zel-batch: every message box is printed to standard
// output, one line per line of the box, and every question is answered by
// the command's policy (by default OK, or the question's preselected button).
class ConsoleMessages final : public Messages {
public:
    using Policy = std::function<Answer(const Message &)>;

    Answer show(const Message &message) override;
    // Prints the prompt and answers with the default text.
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;

    void setPolicy(Policy policy) { m_policy = std::move(policy); }
    const QList<Message> &shown() const { return m_shown; }

    // The lines of a message box: its text split at CR LF, CR and LF.
    static QStringList linesOf(const QString &text);
    // Prints `text` as a message box's lines, without showing a box: what a
    // screen would write in a label.
    static void print(const QString &text);
    // The answer to a question that `option` answers Yes: Yes when it was
    // given; else No, after a line that names the option.
    static Answer byOption(bool given, const char *option);

private:
    Policy m_policy;
    QList<Message> m_shown;
};

} // namespace zel
