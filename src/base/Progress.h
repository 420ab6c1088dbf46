#pragma once

#include <QtGlobal>
#include <functional>

namespace zel {

// Long loops report how far they are; the receiver decides when to repaint.
using Progress = std::function<void(qint64 done, qint64 total)>;

} // namespace zel
