#pragma once

#include "app/ScreenResult.h"

namespace zel {

// A screen that hands something back to whoever opened it: the screen
// registry asks it once its modal run ends.
class ResultScreen {
public:
    virtual ~ResultScreen() = default;
    virtual ScreenResult handedBack() const = 0;
};

} // namespace zel
