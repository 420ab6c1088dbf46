#pragma once

#include <QtGlobal>
#include <cstdint>

namespace zel {

class AppContext;

// A lot is locked while its remittance waits in the transfer program's
// pickup folder of the parameters: a file "DA" + abbreviation + lot in four
// digits + ".txt", in any letter case, under the abbreviation stored for the
// company in ZEL_Empresa or under the abbreviation of the company in use. Throws SqlError.
class LotLock {
public:
    static bool isLocked(const AppContext &context, int16_t company, qint32 lot);
};

} // namespace zel
