#pragma once

#include <QSqlDatabase>

namespace zel {

// One unit of work: rolled back unless commit() is called. Throws SqlError
// when the transaction cannot begin or commit.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    void rollBack();

    QSqlDatabase m_db;
    bool m_open = false;
};

} // namespace zel
