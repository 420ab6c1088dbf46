#include "interchange/FileDates.h"

namespace zel::FileDates {

namespace {

// A number of `minDigits` to `maxDigits` digits, or -1.
int smallNumber(QStringView text, qsizetype minDigits, qsizetype maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

QDate fromStored(QStringView ddmmyyyy)
{
    const qsizetype first = ddmmyyyy.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : ddmmyyyy.indexOf(u'/', first + 1);
    if (second < 0)
        return {};
    const int day = smallNumber(ddmmyyyy.left(first), 1, 2);
    const int month = smallNumber(ddmmyyyy.mid(first + 1, second - first - 1), 1, 2);
    const int year = smallNumber(ddmmyyyy.mid(second + 1), 4, 4);
    if (day < 0 || month < 0 || year < 0)
        return {};
    return QDate(year, month, day);
}

QString toField(const QDate &date)
{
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
    if (yyyymmdd.size() != 8)
        return {};
    const int year = smallNumber(yyyymmdd.left(4), 4, 4);
    const int month = smallNumber(yyyymmdd.mid(4, 2), 2, 2);
    const int day = smallNumber(yyyymmdd.mid(6, 2), 2, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

} // namespace zel::FileDates
