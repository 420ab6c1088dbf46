#pragma once

#include "base/Centavos.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <optional>

namespace zel {

// The statements on the rows of one lot of one company; every one is
// filtered on both, so another company's lot of the same number is never
// touched. Each throws SqlError and runs inside the caller's transaction
// when there is one.
class LotRows {
public:
    LotRows(QSqlDatabase db, int16_t company, qint32 lot);

    qint64 count() const;
    // The sum of the values of the lot's rows (but `id`, an RM_Id), in
    // centavos as the remittance adds them; nothing when it is past any amount.
    std::optional<Centavos> sum() const;
    std::optional<Centavos> sumWithout(qint64 id) const;
    // "Valor Único": one UPDATE of every row of the lot.
    void setValue(Centavos amount);
    // "Vencimento Único": one UPDATE, the date stored as dd/mm/yyyy.
    void setDueDate(const QDate &date);
    // Removes the row `id` (RM_Id) of this lot; false when it is not one of its rows.
    bool removeRow(qint64 id);
    // Adds the client of `account` (as stored) with `movement`, created
    // `now`; no CPF/CNPJ, value or due date. The new RM_Id, or -1 when no
    // client has that account.
    qint64 addClient(const QString &account, int16_t movement, const QDateTime &now);
    // Deletes the rows created on `created` (yyyy-MM-dd) with `movement`;
    // returns how many.
    qint64 removeGroup(const QVariant &created, const QVariant &movement);

private:
    QSqlDatabase m_db;
    int16_t m_company;
    qint32 m_lot;
};

} // namespace zel
