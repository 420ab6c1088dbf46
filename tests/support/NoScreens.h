#pragma once

#include "app/ScreenOpener.h"

namespace zel::test {

// A screen opener for runs without windows: no screen exists.
class NoScreens final : public ScreenOpener {
public:
    ScreenResult open(const ScreenRequest &) override { return false; }
};

} // namespace zel::test
