/*
 * Formats a progress pair as one padded label, grouped the Brazilian way whatever locale the
 * system uses.
 */
#include "interchange/CounterText.h"

#include <QLocale>

namespace zel {

QString counterText(qint64 done, qint64 total)
{
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral(" Contador: ") + brazil.toString(done) + QStringLiteral(" de ") + brazil.toString(total)
        + u' ';
}

} // namespace zel
