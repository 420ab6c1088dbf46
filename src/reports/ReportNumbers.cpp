/*
 * Turns amounts and counts into Brazilian text and pads text to a column width.
 */
#include "reports/ReportNumbers.h"

#include <QLocale>

namespace zel::ReportNumbers {

namespace {

const QLocale &brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

} // namespace

QString amount(Centavos value)
{
    return value.shown();
}

QString count(qint64 value)
{
    return brazil().toString(value);
}

QString rightAligned(const QString &text, int width)
{
    // The test keeps the number of blanks from going negative: "1.500" gets three at width 8, none
    // at width 4.
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

} // namespace zel::ReportNumbers
