#include "lots/LotLock.h"

#include "app/AppContext.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "database/Database.h"

namespace zel {

bool LotLock::isLocked(const AppContext &context, int16_t company, qint32 lot)
{
    const QString &pickup = context.parameters().remittances;
    if (pickup.isEmpty())
        return false;
    const QString stored =
        Database::scalar(context.database(), QStringLiteral("SELECT EM_Sigla FROM ZEL_Empresa WHERE EM_Codigo = ?"),
                         {company})
            .toString();
    for (const QString &sigla : {stored, context.company().abbreviation}) {
        if (files::fileExists(files::resolve(pickup + u'/' + InterchangeFiles::transferFileName(sigla, lot))))
            return true;
    }
    return false;
}

} // namespace zel
