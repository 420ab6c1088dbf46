#pragma once

#include <QString>

namespace zel {

// The order of dates stored as dd/mm/yyyy text (due dates, debit and
// processing dates): by year, month and day, not by the text, which puts
// 04/03 before 05/01 before 10/02 whatever the year. Plain SQL, so any
// sqlite3 shell sorts alike.
class DateOrder {
public:
    // "RM_Dta_Vencimento" gives the yyyymmdd key of that column; null stays null.
    static QString keyOf(const QString &dateColumn)
    {
        return QStringLiteral("(substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2))").arg(dateColumn);
    }
};

} // namespace zel
