#pragma once

#include "base/Messages.h"

namespace zel {

// Message and input boxes on screen, over the window that is active.
class WidgetMessages final : public Messages {
public:
    Answer show(const Message &message) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText) override;

    // Message lines are joined by CR or CR LF; a box breaks lines at LF.
    static QString displayText(const QString &text);
};

} // namespace zel
