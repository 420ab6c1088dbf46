/*
 * Converts amounts between stored reais, fields of digits, display text and an exact 64-bit count
 * of centavos. fromReais picks the whole, real or text reader by the type of the stored value. The
 * readers and tryAdd check the range as they go, so an amount that does not fit gives nothing or
 * false instead of a wrapped number.
 */
#include "base/Centavos.h"

#include <QLocale>
#include <QString>
#include <cmath>

namespace zel {

namespace {

// Only the ASCII digits count: QChar::isDigit also accepts those of other scripts, for which
// subtracting "0" would not give the digit's value.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString Centavos::shown() const
{
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // Negating after the cast to unsigned also works for the smallest qint64, whose magnitude does
    // not fit in a qint64.
    const quint64 magnitude = m_value < 0 ? 0 - static_cast<quint64>(m_value) : static_cast<quint64>(m_value);
    // 1234567 splits into 12345, grouped as "12.345", and 67. The remainder is padded to two
    // places, so 5 gives "0" and "05".
    QString text = brazil.toString(static_cast<qulonglong>(magnitude / 100)) + u','
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
    return m_value < 0 ? u'-' + text : text;
}

// Reads "[-+]digits[(.|,)digits]" exactly, rounding at the third decimal.
std::optional<Centavos> Centavos::fromTextReais(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // The first separator ends the whole part. A second one lands in the fraction and fails the
    // digit check there, so "1.234,56" is refused.
    const qsizetype separator = [&] {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'.' || text[i] == u',')
                return i;
        }
        return qsizetype(-1);
    }();
    const QStringView whole = separator < 0 ? text : text.left(separator);
    const QStringView fraction = separator < 0 ? QStringView() : text.mid(separator + 1);
    // One side may be missing: ",5" is 50 centavos and "5," is 500, but a lone sign or separator
    // is no amount.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : whole) {
        if (!isDigit(c) || __builtin_mul_overflow(value, qint64(10), &value)
            || __builtin_add_overflow(value, qint64(c.unicode() - u'0'), &value))
            return std::nullopt;
    }
    int cents = 0;
    bool roundUp = false;
    // Digits after the third do not change the result but must still be digits. "0,995" gives 99
    // cents and roundUp, and the carry makes 100 centavos.
    for (qsizetype i = 0; i < fraction.size(); ++i) {
        const QChar c = fraction[i];
        if (!isDigit(c))
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (i == 0)
            cents += digit * 10;
        else if (i == 1)
            cents += digit;
        else if (i == 2)
            roundUp = digit >= 5;
    }
    if (__builtin_mul_overflow(value, qint64(100), &value)
        || __builtin_add_overflow(value, qint64(cents + (roundUp ? 1 : 0)), &value))
        return std::nullopt;
    // The sign comes last, so that halves round away from zero: "-1,005" becomes 101, then -101.
    return Centavos(negative ? -value : value);
}

std::optional<Centavos> Centavos::fromRealReais(double reais)
{
    const double centavos = reais * 100.0;
    // The bound lies just under the qint64 limit of about 9.22e18, so llround cannot overflow; NaN
    // and infinities stop here too.
    if (!std::isfinite(centavos) || std::fabs(centavos) >= 9.2e18)
        return std::nullopt;
    return Centavos(std::llround(centavos));
}

std::optional<Centavos> Centavos::fromWholeReais(qint64 reais)
{
    qint64 value = 0;
    if (__builtin_mul_overflow(reais, qint64(100), &value))
        return std::nullopt;
    return Centavos(value);
}

std::optional<Centavos> Centavos::fromReais(const QVariant &stored)
{
    if (stored.isNull())
        return std::nullopt;
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qint64 reais = stored.toLongLong(&ok);
        return ok ? fromWholeReais(reais) : std::nullopt;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fromRealReais(stored.toDouble());
    default:
        return fromTextReais(stored.toString());
    }
}

std::optional<Centavos> Centavos::fromDigits(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (!isDigit(c) || __builtin_mul_overflow(value, qint64(10), &value)
            || __builtin_add_overflow(value, qint64(c.unicode() - u'0'), &value))
            return std::nullopt;
    }
    return Centavos(value);
}

bool Centavos::tryAdd(Centavos other)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(m_value, other.m_value, &sum))
        return false;
    m_value = sum;
    return true;
}

} // namespace zel
