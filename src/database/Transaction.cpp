#include "database/Transaction.h"

#include "database/SqlError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zel {

Transaction::Transaction(QSqlDatabase db)
    : m_db(std::move(db))
{
    if (!m_db.transaction())
        throw SqlError(m_db.lastError());
    m_open = true;
}

Transaction::~Transaction()
{
    if (m_open)
        rollBack();
}

// After a write that failed for want of room the engine may leave its journal
// in place, to be played back by the next reader; a read at once puts the
// database back and removes the journal, so no run leaves one behind.
void Transaction::rollBack()
{
    m_db.rollback();
    QSqlQuery read(m_db);
    read.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
}

void Transaction::commit()
{
    // Run as a statement: the driver's own commit drops the engine's error number.
    QSqlQuery statement(m_db);
    if (!statement.exec(QStringLiteral("COMMIT"))) {
        const SqlError failure(statement.lastError());
        rollBack();
        m_open = false;
        throw failure;
    }
    m_open = false;
}

} // namespace zel
