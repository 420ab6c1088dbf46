/*
 * Builds a throwaway program folder from the delivered databases and fills it through a
 * short-lived connection.
 */
#include "BenchFolder.h"

#include "database/ScopedConnection.h"
#include "database/Transaction.h"

#include <QDir>
#include <QFile>

namespace zel::bench {

BenchFolder::BenchFolder(const QStringList &subfolders)
{
    for (const QString &name : {QStringLiteral("ZEL.mdb"), QStringLiteral("Import.Mdb")}) {
        if (!QFile::copy(QStringLiteral(ZEL_DELIVERED_DIR "/") + name, file(name)))
            qFatal("cannot copy the delivered %s", qPrintable(name));
        // QFile::copy carries the permissions over, so a read-only original would give a database
        // that cannot be written.
        QFile::setPermissions(file(name), QFile::ReadOwner | QFile::WriteOwner);
    }
    for (const QString &subfolder : subfolders)
        QDir().mkpath(file(subfolder));
}

void BenchFolder::fill(const std::function<void(const QSqlDatabase &)> &rows) const
{
    // Declared before the transaction, so it outlives it.
    const ScopedConnection connection(database(), QStringLiteral("fill"));
    Transaction transaction(connection.db());
    rows(connection.db());
    transaction.commit();
}

} // namespace zel::bench
