#pragma once

#include "app/ScreenRequest.h"

#include <QString>

namespace zel {

namespace test {

// A request's mode as its enum spells it ("LotRegisterMode::Consult"); empty for none.
QString screenModeName(const ScreenMode &mode);

} // namespace test

// What QCOMPARE shows of a mode that differs.
char *toString(const ScreenMode &mode);

} // namespace zel
