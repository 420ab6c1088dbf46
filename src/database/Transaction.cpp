#include "database/Transaction.h"

#include "database/SqlError.h"

#include <QSqlError>

namespace zel {

Transaction::Transaction(QSqlDatabase db) : m_db(std::move(db))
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
    if (!m_db.commit()) {
        const SqlError failure(m_db.lastError());
        m_db.rollback();
        m_open = false;
        throw failure;
    }
    m_open = false;
}

} // namespace zel
