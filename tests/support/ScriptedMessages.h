#pragma once

#include "base/Messages.h"

#include <QList>
#include <QStringList>

namespace zel::test {

// A message seam for tests: records every message shown and answers from a
// queue. With the queue empty, a question is answered with its preselected
// button and a plain message with OK.
class ScriptedMessages final : public Messages {
public:
    Answer show(const Message &message) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;

    void setNextAnswer(Answer answer) { m_answers.append(answer); }
    void setNextInput(std::optional<QString> text) { m_inputs.append(std::move(text)); }

    const QList<Message> &shown() const { return m_shown; }
    QStringList texts() const;
    const QStringList &prompts() const { return m_prompts; }
    void clear()
    {
        m_shown.clear();
        m_prompts.clear();
    }

private:
    QList<Message> m_shown;
    QList<Answer> m_answers;
    QList<std::optional<QString>> m_inputs;
    QStringList m_prompts;
};

} // namespace zel::test
