/*
 * Checks which short date texts Verifica_Formato_Data accepts. Each row gives a format and a date,
 * and the function sees only the date written in that format, never the format itself.
 */
#include "app/DateFormatCheck.h"

#include <QtTest>

using namespace zel;

class DateFormatTest : public QObject {
    Q_OBJECT

private slots:
    void shortDateFormats_data();
    void shortDateFormats();
};

void DateFormatTest::shortDateFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("accepted");
    // One date has a single-digit day and month and the other has two digits in both, which shows
    // whether a format pads with zeros.
    const QDate singleDigits(2026, 3, 9);
    const QDate doubleDigits(2026, 11, 15);
    QTest::newRow("day/month/year") << "dd/MM/yyyy" << singleDigits << true;
    QTest::newRow("month/day/year") << "MM/dd/yyyy" << singleDigits << true;
    QTest::newRow("day.month.year") << "dd.MM.yyyy" << singleDigits << true;
    QTest::newRow("day-month-year") << "dd-MM-yyyy" << singleDigits << true;
    QTest::newRow("two-digit year") << "dd/MM/yy" << doubleDigits << false;
    QTest::newRow("year-month-day with -") << "yyyy-MM-dd" << doubleDigits << false;
    QTest::newRow("year/month/day") << "yyyy/MM/dd" << doubleDigits << false;
    QTest::newRow("year.month.day") << "yyyy.MM.dd" << doubleDigits << false;
    QTest::newRow("one-digit day and month, both short") << "d/M/yyyy" << singleDigits << false;
    QTest::newRow("one-digit day and month, day short") << "d/M/yyyy" << QDate(2026, 11, 9) << false;
    // Written out this is 15/11/2026, the same text dd/MM/yyyy gives, so it passes; 9/3/2026 and
    // 9/11/2026 above do not.
    QTest::newRow("one-digit day and month, both long") << "d/M/yyyy" << doubleDigits << true;
}

void DateFormatTest::shortDateFormats()
{
    QFETCH(QString, format);
    QFETCH(QDate, date);
    QFETCH(bool, accepted);
    QCOMPARE(Verifica_Formato_Data(date.toString(format)), accepted);
}

QTEST_GUILESS_MAIN(DateFormatTest)
#include "date_format_test.moc"
