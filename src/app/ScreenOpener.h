#pragma once

#include "app/ScreenRequest.h"
#include "app/ScreenResult.h"

namespace zel {

// Opens a screen modally and returns what it handed back when it closed. A
// screen that does not exist (yet) opens nothing and gives a result that is
// not opened.
class ScreenOpener {
public:
    virtual ~ScreenOpener() = default;
    virtual ScreenResult open(const ScreenRequest &request) = 0;
};

} // namespace zel
