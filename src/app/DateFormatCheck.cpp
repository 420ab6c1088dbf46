/*
 * Accepts a short date by its length and the place of its first separators: "31/12/2024" passes,
 * while "31/12/24" is too short and "2024-12-31" has one at index 4.
 */
#include "app/DateFormatCheck.h"

#include <QLocale>

namespace zel {

namespace {

bool yearComesBefore(const QString &text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    return at == 4;
}

} // namespace

bool Verifica_Formato_Data(const QString &shortDateText)
{
    if (shortDateText.size() < 10)
        return false;
    for (const QChar separator : {u'-', u'/', u'.'}) {
        if (yearComesBefore(shortDateText, separator))
            return false;
    }
    return true;
}

QString systemShortDate(const QDate &date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

} // namespace zel
