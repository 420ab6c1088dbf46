/*
 * Runs the schema steps before the abbreviations on one scoped connection; the result comes from
 * the schema steps alone, and exceptions reach the caller.
 */
#include "database/DatabaseUpgrade.h"

#include "database/AbbreviationUpgrade.h"
#include "database/SchemaUpgrade.h"
#include "database/ScopedConnection.h"

namespace zel {

bool Atualiza_Banco(const QString &databaseFile, const QString &programFolder)
{
    const ScopedConnection connection(databaseFile, QStringLiteral("zel-upgrade"));
    const bool totalsRebuilt = SchemaUpgrade::run(connection.db());
    AbbreviationUpgrade::run(connection.db(), programFolder);
    return totalsRebuilt;
}

} // namespace zel
