#pragma once

#include <QSqlDatabase>
#include <QString>

namespace zel {

// The lot register's groups: the debits of a company that share the lot
// number, the creation day and the movement code, with the total of each in
// centavos. SQLite's GROUP BY would first sort every debit the company ever
// had; the debits come in lot order from the lot index and fall into few
// groups, so they are summed here in one pass and only the groups go back
// to SQL. Two debits share a group when each of the three values has the
// same storage class and value, as GROUP BY compares them.
class LotGroups {
public:
    // Writes one row (RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento, RG_Total)
    // per group into `table`, the values as stored; RG_Total is
    // SUM(CAST(ROUND(RM_Vlr_Debito * 100) AS INTEGER)) of the group, null
    // when none of its debits has a value. Throws SqlError.
    static void write(const QSqlDatabase &db, qint64 company, const QString &table);
};

} // namespace zel
