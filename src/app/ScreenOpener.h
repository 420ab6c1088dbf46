#pragma once

#include "app/ScreenRequest.h"

namespace zel {

// Opens a screen modally and returns when it closes. A screen that does not
// exist (yet) opens nothing and `open` returns false.
class ScreenOpener {
public:
    virtual ~ScreenOpener() = default;
    virtual bool open(const ScreenRequest &request) = 0;
};

} // namespace zel
