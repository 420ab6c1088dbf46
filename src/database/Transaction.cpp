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
        m_db.rollback();
}

void Transaction::commit()
{
    // Run as a statement: the driver's own commit drops the engine's error number.
    QSqlQuery statement(m_db);
    if (!statement.exec(QStringLiteral("COMMIT"))) {
        const SqlError failure(statement.lastError());
        m_db.rollback();
        m_open = false;
        throw failure;
    }
    m_open = false;
}

} // namespace zel
