/*
 * Creates a zero-byte file and opens it through Database::open.
 */
#include "support/EmptyDatabase.h"

#include "database/Database.h"

#include <QFile>

namespace zel::test {

QSqlDatabase openEmptyDatabase(const QTemporaryDir &dir, const QString &connection)
{
    const QString file = dir.filePath(QStringLiteral("t.mdb"));
    // WriteOnly truncates, so a second call on the same folder empties t.mdb.
    QFile(file).open(QIODevice::WriteOnly);
    return Database::open(file, connection);
}

} // namespace zel::test
