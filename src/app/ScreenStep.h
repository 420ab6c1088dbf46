#pragma once

#include "app/ScreenRequest.h"

#include <optional>

namespace zel {

// What a screen does once a rule it called has run: open the screen the
// rule asks for, if any, then close itself or stay.
struct ScreenStep {
    std::optional<ScreenRequest> open = {};
    bool closes = false;
};

} // namespace zel
