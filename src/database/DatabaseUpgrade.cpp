#include "database/DatabaseUpgrade.h"

#include "database/AbbreviationUpgrade.h"
#include "database/SchemaUpgrade.h"
#include "database/ScopedConnection.h"

namespace zel {

void Atualiza_Banco(const QString &databaseFile, const QString &programFolder)
{
    const ScopedConnection connection(databaseFile, QStringLiteral("zel-upgrade"));
    SchemaUpgrade::run(connection.db());
    AbbreviationUpgrade::run(connection.db(), programFolder);
}

} // namespace zel
