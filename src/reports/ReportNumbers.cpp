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
    const qint64 centavos = value.value();
    const quint64 magnitude = centavos < 0 ? 0 - static_cast<quint64>(centavos) : static_cast<quint64>(centavos);
    QString text = brazil().toString(static_cast<qulonglong>(magnitude / 100)) + u','
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
    return centavos < 0 ? u'-' + text : text;
}

QString count(qint64 value)
{
    return brazil().toString(value);
}

QString rightAligned(const QString &text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

} // namespace zel::ReportNumbers
