#pragma once

#include <QtGlobal>
#include <cstdint>

namespace zel {

// The lot a screen works on, as one screen hands it to the next: the lot
// number, the company and, for a lot still to be generated, its movement
// code (0 normal debit, 1 cancellation).
struct LotTarget {
    qint32 lot = 0;
    int16_t company = 0;
    int16_t movement = 0;
};

} // namespace zel
