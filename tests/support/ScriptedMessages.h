#pragma once

#include "base/Messages.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace zel::test {

// A message seam for tests: records every message shown and answers each
// question (a box with more than an OK button) and each input box from a
// queue the test fills. It is strict: a question or input box nobody scripted
// (answered with its preselected button or default text meanwhile), and an
// answer still queued at the end, are faults that verify() reports.
class ScriptedMessages final : public Messages {
public:
    Answer show(const Message &message) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;

    void setNextAnswer(Answer answer) { m_answers.append(answer); }
    void setNextInput(std::optional<QString> text) { m_inputs.append(std::move(text)); }
    // Run as each message is shown: what another program does meanwhile.
    void setAction(std::function<void(const Message &)> action) { m_action = std::move(action); }

    const QList<Message> &shown() const { return m_shown; }
    QStringList texts() const;
    const QStringList &prompts() const { return m_prompts; }
    // Forgets what was shown; the queued answers and the faults stay.
    void clear()
    {
        m_shown.clear();
        m_prompts.clear();
    }

    // Fails the running test with every fault since the last verify(), and
    // starts afresh: nothing shown, nothing queued.
    void verify();

private:
    QList<Message> m_shown;
    QList<Answer> m_answers;
    QList<std::optional<QString>> m_inputs;
    QStringList m_prompts;
    QStringList m_faults;
    std::function<void(const Message &)> m_action;
};

} // namespace zel::test
