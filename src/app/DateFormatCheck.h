#pragma once

#include <QDate>
#include <QString>

namespace zel {

// True when a date written in the system's short-date format is day-first
// (or month-first) with a four-digit year: refused when the text is shorter
// than ten characters or its first part before "-", "/" or "." has four
// characters (a year-first format).
bool Verifica_Formato_Data(const QString &shortDateText);

// `date` written in the system's short-date format.
QString systemShortDate(const QDate &date);

} // namespace zel
