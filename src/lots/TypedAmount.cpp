/*
 * Reads typed amounts into whole centavos and writes centavos back as text, with integer
 * arithmetic in both directions, so parsing and layout bring in no rounding. Parsing takes the
 * minus sign off, splits the rest at the decimal mark, lets amountOf join the two parts under
 * overflow checks, and puts the sign back last. The output methods likewise treat sign and
 * magnitude apart, and differ in grouping, decimal mark and trailing zeros. No state is kept
 * between calls.
 */
#include "lots/TypedAmount.h"

#include <QStringList>

namespace zel {

namespace {

bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    // An empty text is not a number, which is what refuses ",50", ".5" and an empty group as in
    // "1..234".
    return !text.isEmpty();
}

// Whole reais written with points between groups of three digits, or with
// no point at all.
std::optional<qint64> wholeReais(QStringView text)
{
    const QList<QStringView> groups = text.split(u'.');
    if (groups.size() > 1) {
        // The first group may be shorter than three digits but not longer: "1.234" passes,
        // "1234.567" does not.
        if (groups.first().size() > 3)
            return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i) {
            if (groups[i].size() != 3)
                return std::nullopt;
        }
    }
    qint64 value = 0;
    for (const QStringView group : groups) {
        if (!allDigits(group))
            return std::nullopt;
        for (const QChar c : group) {
            // Builds the number digit by digit across the groups, "1.234" giving 1, 12, 123, 1234;
            // a number past 64 bits yields nothing instead of wrapping round.
            if (__builtin_mul_overflow(value, qint64(10), &value)
                || __builtin_add_overflow(value, qint64(c.unicode() - u'0'), &value))
                return std::nullopt;
        }
    }
    return value;
}

std::optional<Centavos> amountOf(QStringView whole, QStringView fraction)
{
    const std::optional<qint64> reais = wholeReais(whole);
    if (!reais || fraction.size() > 2 || (fraction.size() > 0 && !allDigits(fraction)))
        return std::nullopt;
    // Padding on the right gives a single digit its place as tenths: "5" becomes "50", 50
    // centavos, while "05" stays 5.
    const int cents = fraction.isEmpty() ? 0 : fraction.toString().leftJustified(2, u'0').toInt();
    qint64 value = 0;
    if (__builtin_mul_overflow(*reais, qint64(100), &value) || __builtin_add_overflow(value, qint64(cents), &value))
        return std::nullopt;
    return Centavos(value);
}

QString withGroups(qint64 reais)
{
    QString digits = QString::number(reais);
    // Works from the right, so the positions still to come are not shifted by a point already
    // inserted: 1234567 becomes "1234.567", then "1.234.567". Three digits or fewer get no point.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return digits;
}

// The sign is written apart from the digits because -50 centavos divided by 100 is 0, which would
// lose the minus of "-0,50".
QString sign(Centavos amount)
{
    return amount.value() < 0 ? QStringLiteral("-") : QString();
}

qint64 magnitude(Centavos amount)
{
    return amount.value() < 0 ? -amount.value() : amount.value();
}

QString twoDigits(qint64 cents)
{
    return QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<Centavos> TypedAmount::parse(const QString &typed)
{
    QStringView text(typed);
    bool negative = false;
    if (text.startsWith(u'-')) {
        negative = true;
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    std::optional<Centavos> amount;
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0) {
        // Refused here because amountOf takes an empty fraction as zero centavos, so "10," would
        // otherwise pass as 10,00.
        if (comma == text.size() - 1)
            return std::nullopt;
        // The split is at the first comma; a second comma or a later point lands in the fraction,
        // where the length or digit check refuses it.
        amount = amountOf(text.left(comma), text.mid(comma + 1));
    } else if (const qsizetype point = text.lastIndexOf(u'.');
               point >= 0 && text.count(u'.') == 1 && text.size() - point - 1 <= 2) {
        amount = amountOf(text.left(point), text.mid(point + 1));
    } else {
        amount = amountOf(text, {});
    }
    if (!amount)
        return std::nullopt;
    // The parsed magnitude is zero or more, so its negation fits in 64 bits. A second minus has
    // already failed the digit check.
    return negative ? Centavos(-amount->value()) : amount;
}

QString TypedAmount::grouped(Centavos amount)
{
    const qint64 cents = magnitude(amount);
    return sign(amount) + withGroups(cents / 100) + u',' + twoDigits(cents % 100);
}

QString TypedAmount::plain(Centavos amount)
{
    const qint64 cents = magnitude(amount);
    QString text = sign(amount) + QString::number(cents / 100);
    if (cents % 100 == 0)
        return text;
    // The two-digit form comes first so that a zero in the tenths survives: 650 centavos give
    // "50", cut to "6,5", while 5 centavos give "05" and "0,05".
    QString fraction = twoDigits(cents % 100);
    if (fraction.endsWith(u'0'))
        fraction.chop(1);
    return text + u',' + fraction;
}

QString TypedAmount::currency(Centavos amount)
{
    return QStringLiteral("R$ ") + grouped(amount);
}

QString TypedAmount::stored(Centavos amount)
{
    const qint64 cents = magnitude(amount);
    return sign(amount) + QString::number(cents / 100) + u'.' + twoDigits(cents % 100);
}

QString TypedAmount::shown(const QVariant &stored)
{
    if (stored.isNull() || stored.toString().isEmpty())
        return {};
    const std::optional<Centavos> amount = Centavos::fromReais(stored);
    return amount ? grouped(*amount) : stored.toString();
}

} // namespace zel
