/*
 * Filters text down to its ASCII digits: "12.345-6" gives "123456".
 */
#include "base/Digits.h"

namespace zel {

QString digitsOf(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            result += c;
    }
    return result;
}

} // namespace zel
