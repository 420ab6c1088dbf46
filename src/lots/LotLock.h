#pragma once

#include <QtGlobal>

namespace zel {

class AppContext;
struct CompanyInUse;

// A lot is locked while its remittance waits in the transfer program's
// pickup folder of the parameters: a file "DA" + the company's abbreviation
// + lot in four digits + ".txt", in any letter case.
class LotLock {
public:
    static bool isLocked(const AppContext &context, const CompanyInUse &company, qint32 lot);
};

} // namespace zel
