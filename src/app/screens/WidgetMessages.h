#pragma once

#include "base/Messages.h"

namespace zel {

// Message and input boxes on screen, over the window that is active. A
// message box is as wide as the longest line of its text, as far as the
// screen allows, so that the text's lines are not broken inside.
class WidgetMessages final : public Messages {
public:
    Answer show(const Message &message) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;

    // Message lines are joined by CR or CR LF; a box breaks lines at LF.
    static QString displayText(const QString &text);
};

} // namespace zel
