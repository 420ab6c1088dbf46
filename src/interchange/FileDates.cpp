/*
 * Converts dates between slash-separated text and eight-digit fields. The parsers for wide and
 * byte text share two templates, which cut the text into parts and let smallNumber check each one;
 * QDate then decides whether the day exists. A failed part travels up as -1 and ends as an invalid
 * QDate. The two functions that build text check nothing.
 */
#include "interchange/FileDates.h"

namespace zel::FileDates {

namespace {

// Compares with the ASCII digits, so digits of other scripts, which QChar::isDigit would accept,
// give -1.
int digitValue(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

int digitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// A number of `minDigits` to `maxDigits` digits, or -1.
template <typename View>
int smallNumber(View text, qsizetype minDigits, qsizetype maxDigits)
{
    // The callers ask for at most four digits, so the value cannot overflow an int.
    if (text.size() < minDigits || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (const auto c : text) {
        const int digit = digitValue(c);
        if (digit < 0)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

template <typename View, typename Char>
QDate storedDate(View ddmmyyyy, Char slash)
{
    const qsizetype first = ddmmyyyy.indexOf(slash);
    const qsizetype second = first < 0 ? -1 : ddmmyyyy.indexOf(slash, first + 1);
    if (second < 0)
        return {};
    const int day = smallNumber(ddmmyyyy.first(first), 1, 2);
    const int month = smallNumber(ddmmyyyy.sliced(first + 1, second - first - 1), 1, 2);
    // The year takes the rest of the text, so a third slash or a trailing time makes it fail.
    const int year = smallNumber(ddmmyyyy.sliced(second + 1), 4, 4);
    if (day < 0 || month < 0 || year < 0)
        return {};
    // QDate is invalid for a day the month lacks, such as 31/02/2024.
    return QDate(year, month, day);
}

template <typename View>
QDate fieldDate(View yyyymmdd)
{
    if (yyyymmdd.size() != 8)
        return {};
    const int year = smallNumber(yyyymmdd.first(4), 4, 4);
    const int month = smallNumber(yyyymmdd.sliced(4, 2), 2, 2);
    const int day = smallNumber(yyyymmdd.sliced(6, 2), 2, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

} // namespace

QDate fromStored(QStringView ddmmyyyy)
{
    return storedDate(ddmmyyyy, u'/');
}

QDate fromStored(QByteArrayView ddmmyyyy)
{
    return storedDate(ddmmyyyy, '/');
}

QString toField(const QDate &date)
{
    // The year is split so that each part fills two digits: 2024-01-31 gives 20, 24, 1, 31 and
    // then "20240131".
    const int parts[] = {date.year() / 100, date.year() % 100, date.month(), date.day()};
    QString field(8, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i) {
        field[2 * i] = QChar(u'0' + parts[i] / 10);
        field[2 * i + 1] = QChar(u'0' + parts[i] % 10);
    }
    return field;
}

QString fromField(QStringView yyyymmdd)
{
    return yyyymmdd.mid(6, 2).toString() + u'/' + yyyymmdd.mid(4, 2).toString() + u'/' + yyyymmdd.left(4).toString();
}

QDate dateOfField(QStringView yyyymmdd)
{
    return fieldDate(yyyymmdd);
}

QDate dateOfField(QByteArrayView yyyymmdd)
{
    return fieldDate(yyyymmdd);
}

} // namespace zel::FileDates
