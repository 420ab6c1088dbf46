#pragma once

#include "interchange/RemittanceRecords.h"

#include <QSqlDatabase>
#include <functional>

namespace zel {

// The rows a remittance is written from: the debits of one lot of a
// company. Queries throw SqlError.
class RemittanceLot {
public:
    RemittanceLot(QSqlDatabase db, qint64 company, qint64 lot);

    // The number of debits of the lot.
    qint64 debits() const;
    // Every debit of the lot in the text order of its account, read one row
    // at a time; the texts are valid during the call.
    void forEachDebit(const std::function<void(const RemittanceRecords::StoredDebit &)> &each) const;

private:
    QSqlDatabase m_db;
    qint64 m_company;
    qint64 m_lot;
};

} // namespace zel
