#include "lots/LotLock.h"

#include "app/AppContext.h"
#include "base/InterchangeFiles.h"

namespace zel {

// The remittance writer names the file with the abbreviation in use, which
// is also the stored one: saving the company in use puts the saved row in
// use, and no program of ours changes ZEL_Empresa while another holds the
// program folder.
bool LotLock::isLocked(const AppContext &context, const CompanyInUse &company, qint32 lot)
{
    return InterchangeFiles::remittanceWaits(context.parameters().remittances, company.abbreviation, lot);
}

} // namespace zel
