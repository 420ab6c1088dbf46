#pragma once

#include "base/Message.h"

#include <optional>

namespace zel {

// Every message box and input box a workflow shows goes through this seam.
class Messages {
public:
    virtual ~Messages() = default;
    virtual Answer show(const Message &message) = 0;
    // Returns the typed text, or nothing when the box was cancelled.
    virtual std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) = 0;

    Answer error(const QString &text) { return show(Message::error(text)); }
    bool ask(const Message &question) { return show(question) == Answer::Yes; }
};

} // namespace zel
