#include "database/DatabaseUpgrade.h"

#include "database/AbbreviationUpgrade.h"
#include "database/Database.h"
#include "database/SchemaUpgrade.h"

namespace zel {

void Atualiza_Banco(const QString &databaseFile, const QString &programFolder)
{
    const QString connection = QStringLiteral("zel-upgrade");
    struct Closer {
        QString name;
        ~Closer() { Database::close(name); }
    } closer{connection};
    const QSqlDatabase db = Database::open(databaseFile, connection);
    SchemaUpgrade::run(db);
    AbbreviationUpgrade::run(db, programFolder);
}

} // namespace zel
