#pragma once

#include "base/Messages.h"

#include <optional>

namespace zel::test {

// Answers every box without showing it: OK boxes with OK, questions with
// `toQuestions` or else their preselected answer, input boxes with `typed` or
// else their default text. Keeps the last text shown; prints every box when
// asked to.
class BenchMessages final : public Messages {
public:
    enum class Echo { Quiet, Print };

    explicit BenchMessages(Echo echo = Echo::Quiet, std::optional<Answer> toQuestions = std::nullopt);

    Answer show(const Message &message) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;

    QString last;
    std::optional<QString> typed;

private:
    Echo m_echo;
    std::optional<Answer> m_toQuestions;
};

} // namespace zel::test
