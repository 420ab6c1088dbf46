/*
 * Runs typed lot numbers, amounts and due dates through their parsers and rules, and compares the
 * results with tables of expected values. For the two rules, script() first queues the user's
 * answers in a ScriptedMessages; the rule then asks its questions there, and the test compares the
 * texts asked and the verdict. The order of the questions is therefore part of what is checked.
 * Due dates are measured against one fixed clock, which keeps the weekdays and distances in the
 * tables true on whatever day the tests run.
 */
#include "base/Clock.h"
#include "lots/DueDateRule.h"
#include "lots/LotNumber.h"
#include "lots/TypedAmount.h"
#include "lots/ValueRule.h"
#include "support/ScriptedMessages.h"

#include <QtTest>

using namespace zel;
using test::ScriptedMessages;

// Registers the verdict with Qt's meta-type system, through which addColumn and QFETCH store and
// read the values of a data row.
Q_DECLARE_METATYPE(RuleVerdict)

namespace {

// "YN" -> Yes, then No.
void script(ScriptedMessages &messages, const QString &answers)
{
    // Answers are queued in the order in which the questions are expected. A character other than
    // Y counts as No, and an empty string queues nothing, which suits rows that expect no
    // question.
    for (const QChar answer : answers)
        messages.setNextAnswer(answer == u'Y' ? Answer::Yes : Answer::No);
}

} // namespace

// The rules of typed lot numbers, amounts and due dates, on a fixed day:
// Thursday 31/12/2026.
class LotRulesTest : public QObject {
    Q_OBJECT

private slots:
    void lotNumber_data();
    void lotNumber();
    void typedAmount_data();
    void typedAmount();
    void amountForms();
    void valueRule_data();
    void valueRule();
    void valueRuleRefusesWhatTheRemittanceCannotHold_data();
    void valueRuleRefusesWhatTheRemittanceCannotHold();
    void dueDateRule_data();
    void dueDateRule();
    void ruleQuestionsAreInformationWithYesPreselected();

private:
    // From this day, today + 90 is 31/03/2027 (31 days of January, 28 of February, 31 of March).
    // Changing it means working out the date rows of dueDateRule_data() again.
    FixedClock m_clock{QDateTime(QDate(2026, 12, 31), QTime(10, 0))};
};

void LotRulesTest::lotNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("lot"); // 0: "Próximo Nº Lote não é valido."
    // Blank input is not an error: it stands for lot 1, unlike a typed 0, which is refused below.
    QTest::newRow("blank is one") << "   " << 1;
    QTest::newRow("trimmed") << " 12 " << 12;
    QTest::newRow("leading zeros") << "00007" << 7;
    // Five digits are the limit, so 99999 is accepted and 100000 is the first number refused.
    QTest::newRow("highest") << "99999" << 99999;
    QTest::newRow("six digits") << "100000" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("decimal") << "1,5" << 0;
    QTest::newRow("exponent") << "1e3" << 0;
    QTest::newRow("letters") << "abc" << 0;
    // Digits alone are accepted. QString::toInt would read "+5" as 5 and "-3" as -3, so a plain
    // conversion is not enough to meet these rows.
    QTest::newRow("plus sign") << "+5" << 0;
}

void LotRulesTest::lotNumber()
{
    QFETCH(QString, typed);
    QFETCH(int, lot);
    // Since 0 is no valid lot, it can stand for an empty result here.
    QCOMPARE(LotNumber::parse(typed).value_or(0), lot);
}

void LotRulesTest::typedAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("centavos"); // -1: not an amount
    QTest::newRow("whole") << "10" << qint64(1000);
    QTest::newRow("one decimal") << "1234,5" << qint64(123450);
    QTest::newRow("grouped with decimals") << "1.234,50" << qint64(123450);
    // A single point is read by the digits after it: exactly three make it a group separator, so
    // this is 1234,00, while "12.50" and "1.5" below have a decimal point.
    QTest::newRow("grouped whole") << "1.234" << qint64(123400);
    QTest::newRow("decimal point") << "12.50" << qint64(1250);
    QTest::newRow("one decimal after a point") << "1.5" << qint64(150);
    QTest::newRow("two groups") << "1.234.567" << qint64(123456700);
    QTest::newRow("negative") << "-3" << qint64(-300);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("letters") << "abc" << qint64(-1);
    QTest::newRow("two commas") << "1,2,3" << qint64(-1);
    QTest::newRow("point after comma") << "1,234.5" << qint64(-1);
    // A third decimal is refused rather than dropped or rounded, so the amount kept is exactly the
    // amount typed.
    QTest::newRow("three decimals, never rounded") << "10,555" << qint64(-1);
    // With a comma present the points can only separate groups, and "34" is not a group of three
    // digits.
    QTest::newRow("bad group") << "12.34,5" << qint64(-1);
    // This fits neither reading: four digits are too many before a group separator, and three are
    // too many after a decimal point.
    QTest::newRow("long first group") << "1234.567" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    // A comma needs at least one digit after it.
    QTest::newRow("comma alone") << "10," << qint64(-1);
    QTest::newRow("blank inside") << "1 0" << qint64(-1);
}

void LotRulesTest::typedAmount()
{
    QFETCH(QString, typed);
    QFETCH(qint64, centavos);
    const std::optional<Centavos> amount = TypedAmount::parse(typed);
    // The marker -1 is also the value of minus one centavo, so a row that expects "-0,01" could
    // not be told from a refusal.
    QCOMPARE(amount ? amount->value() : -1, centavos);
}

void LotRulesTest::amountForms()
{
    // The grouped form has points between thousands and two decimals in every case, so 5 centavos
    // are padded to "0,05".
    QCOMPARE(TypedAmount::grouped(Centavos(123450)), QStringLiteral("1.234,50"));
    QCOMPARE(TypedAmount::grouped(Centavos(5)), QStringLiteral("0,05"));
    QCOMPARE(TypedAmount::grouped(Centavos(-123456789)), QStringLiteral("-1.234.567,89"));
    // The plain form has no group points and drops trailing zeros of the decimals: 650 gives "6,5"
    // and 1000 gives "10", without a comma. The questions of ValueRule show amounts this way.
    QCOMPARE(TypedAmount::plain(Centavos(650)), QStringLiteral("6,5"));
    QCOMPARE(TypedAmount::plain(Centavos(500001)), QStringLiteral("5000,01"));
    QCOMPARE(TypedAmount::plain(Centavos(1000)), QStringLiteral("10"));
    // The stored form has a decimal point and no groups, but keeps both decimals.
    QCOMPARE(TypedAmount::stored(Centavos(123450)), QStringLiteral("1234.50"));
    // The sign needs care below one real: -5 / 100 is 0 in integer division, which would lose the
    // minus.
    QCOMPARE(TypedAmount::stored(Centavos(-5)), QStringLiteral("-0.05"));
    QCOMPARE(TypedAmount::currency(Centavos(123450)), QStringLiteral("R$ 1.234,50"));
    // Stored amounts: numbers as the column keeps them; a text that is no amount shows as it is.
    QCOMPARE(TypedAmount::shown(QVariant(1234.5)), QStringLiteral("1.234,50"));
    // A missing value shows as empty text, not as "0,00".
    QCOMPARE(TypedAmount::shown(QVariant()), QString());
    QCOMPARE(TypedAmount::shown(QStringLiteral("abc")), QStringLiteral("abc"));
}

// In the rows that are not accepted, centavos is a filler of 0 that valueRule() does not compare.
void LotRulesTest::valueRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<RuleVerdict>("verdict");
    QTest::addColumn<qint64>("centavos");
    // Text that is no amount is repeated in the question exactly as it was typed.
    const auto invalid = [](const QString &typed) {
        return QStringList{QStringLiteral("Você informou um valor inválido. ( ") + typed
                           + QStringLiteral(" )\rDeseja redigitar?")};
    };
    // An amount that could be read is shown in its plain form instead, so "-6,50" comes back as
    // "-6,5".
    const auto notPositive = [](const QString &shown) {
        return QStringList{QStringLiteral("Você informou um valor menor ou igual a zero. ( ") + shown
                           + QStringLiteral(" )\rDeseja redigitar?")};
    };
    const QStringList above{
        QStringLiteral("Você informou um valor superior a 5.000,00 ( 5000,01 )\rConfirma esta data?")};
    QTest::newRow("10") << "10"
                        << "" << QStringList() << RuleVerdict::Accepted << qint64(1000);
    QTest::newRow("1.234,50") << "1.234,50"
                              << "" << QStringList() << RuleVerdict::Accepted << qint64(123450);
    QTest::newRow("abc, retype") << "abc"
                                 << "Y" << invalid("abc") << RuleVerdict::Retype << qint64(0);
    QTest::newRow("10,555, give up") << "10,555"
                                     << "N" << invalid("10,555") << RuleVerdict::Abandon << qint64(0);
    QTest::newRow("1,234.5, retype") << "1,234.5"
                                     << "Y" << invalid("1,234.5") << RuleVerdict::Retype << qint64(0);
    QTest::newRow("0, retype") << "0"
                               << "Y" << notPositive("0") << RuleVerdict::Retype << qint64(0);
    QTest::newRow("-3, give up") << "-3"
                                 << "N" << notPositive("-3") << RuleVerdict::Abandon << qint64(0);
    QTest::newRow("-6,50 shown without trailing zero")
        << "-6,50"
        << "N" << notPositive("-6,5") << RuleVerdict::Abandon << qint64(0);
    // The limit itself passes without a question; 500001 centavos is the first amount that needs
    // confirming.
    QTest::newRow("5.000,00 passes") << "5.000,00"
                                     << "" << QStringList() << RuleVerdict::Accepted << qint64(500000);
    // Yes has two meanings: it accepts the value when the question asks for confirmation, but
    // sends the user back to type when the question offers that. No abandons in both cases.
    QTest::newRow("5.000,01 kept") << "5.000,01"
                                   << "Y" << above << RuleVerdict::Accepted << qint64(500001);
    QTest::newRow("5.000,01 refused") << "5.000,01"
                                      << "N" << above << RuleVerdict::Abandon << qint64(0);
}

void LotRulesTest::valueRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, answers);
    QFETCH(QStringList, questions);
    QFETCH(RuleVerdict, verdict);
    QFETCH(qint64, centavos);
    ScriptedMessages messages;
    script(messages, answers);
    const ValueRule::Result result = ValueRule::check(typed, messages);
    // Comparing the whole list also catches a question too many, a missing one or a wrong order.
    QCOMPARE(messages.texts(), questions);
    QCOMPARE(result.verdict, verdict);
    if (verdict == RuleVerdict::Accepted)
        QCOMPARE(result.amount.value(), centavos);
}

// A value is applied to a number of rows and added to what the other debits hold. It has to fit by
// itself, and rows * value + others must not pass kLargestTotal.
void LotRulesTest::valueRuleRefusesWhatTheRemittanceCannotHold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<qint64>("others"); // -1: past any amount
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("question");
    QTest::addColumn<RuleVerdict>("verdict");
    const QString above =
        QStringLiteral("Você informou um valor superior a 5.000,00 ( 9999999999999,99 )\rConfirma esta data?");
    const auto field = [](const QString &shown) {
        return ValueRule::kFieldTooLarge + QStringLiteral(" ( ") + shown + QStringLiteral(" )\rDeseja redigitar?");
    };
    const auto total = [](const QString &shown) {
        return ValueRule::kTotalTooLarge + QStringLiteral(" ( ") + shown + QStringLiteral(" )\rDeseja redigitar?");
    };
    const qint64 largestTotal = ValueRule::kLargestTotal.value();
    // This is 999999999999999 centavos, the largest number of 15 digits. It is far above 5.000,00,
    // so the usual confirmation is still asked.
    QTest::newRow("15 digits fit") << "9.999.999.999.999,99" << qint64(1) << qint64(0) << "Y" << above
                                   << RuleVerdict::Accepted;
    // One row of 10^15 centavos is well within the total, so it is the limit on the single value
    // that refuses it. The confirmation for large values is not asked as well.
    QTest::newRow("16 digits, retype") << "10.000.000.000.000" << qint64(1) << qint64(0) << "Y"
                                       << field("10000000000000") << RuleVerdict::Retype;
    QTest::newRow("16 digits, give up") << "10000000000000,5" << qint64(1) << qint64(0) << "N"
                                        << field("10000000000000,5") << RuleVerdict::Abandon;
    // 100 * 999999999999999 is 99999999999999900, which still has 17 digits; one more row makes it
    // 100999999999999899, with 18.
    QTest::newRow("a hundred rows of the largest fit")
        << "9.999.999.999.999,99" << qint64(100) << qint64(0) << "Y" << above << RuleVerdict::Accepted;
    QTest::newRow("a hundred and one pass the total") << "9.999.999.999.999,99" << qint64(101) << qint64(0) << "N"
                                                      << total("9999999999999,99") << RuleVerdict::Abandon;
    // The value of 99 centavos fills the total exactly, so the limit is inclusive. Typing "1" in
    // the next row adds 100 centavos and passes it by one.
    QTest::newRow("up to the total") << "0,99" << qint64(1) << largestTotal - 99 << "" << QString()
                                     << RuleVerdict::Accepted;
    QTest::newRow("one centavo past it") << "1" << qint64(1) << largestTotal - 99 << "Y" << total("1")
                                         << RuleVerdict::Retype;
    // When the sum of the others is itself too large to express, even the smallest value has to be
    // refused.
    QTest::newRow("others past any amount")
        << "1" << qint64(1) << qint64(-1) << "N" << total("1") << RuleVerdict::Abandon;
    // The product is about 9.99e18, past the signed 64-bit limit of about 9.22e18. If it wrapped
    // round it would turn negative and seem to fit, so the check has to hold without relying on a
    // plain multiplication.
    QTest::newRow("rows times value past 64 bits") << "9.999.999.999.999,99" << qint64(10000) << qint64(0) << "N"
                                                   << total("9999999999999,99") << RuleVerdict::Abandon;
}

// The debit record holds 15 digits of centavos and the trailer's total 17:
// what passes them is refused as it is typed, before any other question.
void LotRulesTest::valueRuleRefusesWhatTheRemittanceCannotHold()
{
    QFETCH(QString, typed);
    QFETCH(qint64, rows);
    QFETCH(qint64, others);
    QFETCH(QString, answers);
    QFETCH(QString, question);
    QFETCH(RuleVerdict, verdict);
    ScriptedMessages messages;
    script(messages, answers);
    // A negative number in the row becomes an empty optional, which is how the rule is told that
    // the others have no usable sum.
    const ValueRule::Lot lot{rows, others < 0 ? std::nullopt : std::optional(Centavos(others))};
    const ValueRule::Result result = ValueRule::check(typed, messages, lot);
    // An empty text in the row means that no question is expected. It has to become an empty list,
    // because a list holding one empty text would not be equal to it.
    QCOMPARE(messages.texts(), question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(result.verdict, verdict);
    messages.verify();
}

void LotRulesTest::dueDateRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<RuleVerdict>("verdict");
    QTest::addColumn<QString>("stored");
    // Builds the text as the rule does, with a carriage return before the closing question. For a
    // valid date, shown is the full dd/mm/yyyy form, whatever was typed.
    const auto question = [](const QString &problem, const QString &shown, const QString &ask) {
        return problem + QStringLiteral(" ( ") + shown + QStringLiteral(" )\r") + ask;
    };
    const QString retype = QStringLiteral("Deseja redigitar?");
    const QString confirm = QStringLiteral("Confirma esta data?");
    const QString invalid = QStringLiteral("Você informou uma data inválida.");
    const QString before = QStringLiteral("Você informou uma data inferior a atual.");
    const QString beyond = QStringLiteral("Você informou uma data superior a 90 dias.");
    const QString sunday = QStringLiteral("A data informada é domingo.");
    const QString saturday = QStringLiteral("A data informada é sábado.");

    QTest::newRow("no such day") << "31/02/2027"
                                 << "Y" << QStringList{question(invalid, "31/02/2027", retype)} << RuleVerdict::Retype
                                 << "";
    // The date must be typed day first with a four-digit year; this row and the next are refused
    // as invalid, not reinterpreted.
    QTest::newRow("year first") << "2027-01-05"
                                << "N" << QStringList{question(invalid, "2027-01-05", retype)} << RuleVerdict::Abandon
                                << "";
    QTest::newRow("two-digit year") << "05/01/27"
                                    << "N" << QStringList{question(invalid, "05/01/27", retype)} << RuleVerdict::Abandon
                                    << "";
    QTest::newRow("yesterday, retype") << "30/12/2026"
                                       << "Y" << QStringList{question(before, "30/12/2026", retype)}
                                       << RuleVerdict::Retype << "";
    QTest::newRow("yesterday, give up") << "30/12/2026"
                                        << "N" << QStringList{question(before, "30/12/2026", retype)}
                                        << RuleVerdict::Abandon << "";
    // Today is not before today, so it is accepted, and as a Thursday it raises no weekday
    // question.
    QTest::newRow("today") << "31/12/2026"
                           << "" << QStringList() << RuleVerdict::Accepted << "31/12/2026";
    // Day and month may be typed with one digit, but the stored form pads them.
    QTest::newRow("short form, a Tuesday") << "5/1/2027"
                                           << "" << QStringList() << RuleVerdict::Accepted << "05/01/2027";
    // The 90th day is still within the limit. It is a Wednesday, so no other question can hide the
    // result; 01/04/2027 is the first day that asks.
    QTest::newRow("today + 90") << "31/03/2027"
                                << "" << QStringList() << RuleVerdict::Accepted << "31/03/2027";
    QTest::newRow("today + 91, kept") << "01/04/2027"
                                      << "Y" << QStringList{question(beyond, "01/04/2027", confirm)}
                                      << RuleVerdict::Accepted << "01/04/2027";
    QTest::newRow("today + 91, refused") << "01/04/2027"
                                         << "N" << QStringList{question(beyond, "01/04/2027", confirm)}
                                         << RuleVerdict::Abandon << "";
    QTest::newRow("saturday, kept") << "02/01/2027"
                                    << "Y" << QStringList{question(saturday, "02/01/2027", confirm)}
                                    << RuleVerdict::Accepted << "02/01/2027";
    // The short form typed here shows that the question repeats the padded date and not the typed
    // text.
    QTest::newRow("saturday, refused") << "2/1/2027"
                                       << "N" << QStringList{question(saturday, "02/01/2027", confirm)}
                                       << RuleVerdict::Abandon << "";
    QTest::newRow("sunday, kept") << "03/01/2027"
                                  << "Y" << QStringList{question(sunday, "03/01/2027", confirm)}
                                  << RuleVerdict::Accepted << "03/01/2027";
    QTest::newRow("sunday, refused") << "03/01/2027"
                                     << "N" << QStringList{question(sunday, "03/01/2027", confirm)}
                                     << RuleVerdict::Abandon << "";
    // Both conditions hold for this date, and each has its own question: first the distance, then
    // the weekday. 03/04/2027 is three days after the 90th day.
    const QStringList farSaturday{question(beyond, "03/04/2027", confirm), question(saturday, "03/04/2027", confirm)};
    QTest::newRow("saturday 93 days ahead, both kept") << "03/04/2027"
                                                       << "YY" << farSaturday << RuleVerdict::Accepted << "03/04/2027";
    // A Yes to the distance does not carry over to the weekday, so the second answer alone can
    // still abandon the date.
    QTest::newRow("saturday 93 days ahead, saturday refused") << "03/04/2027"
                                                              << "YN" << farSaturday << RuleVerdict::Abandon << "";
    // A No to the first question ends the check, so just that one question is expected and one
    // answer is queued.
    QTest::newRow("saturday 93 days ahead, distance refused")
        << "03/04/2027"
        << "N" << farSaturday.mid(0, 1) << RuleVerdict::Abandon << "";
}

void LotRulesTest::dueDateRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, answers);
    QFETCH(QStringList, questions);
    QFETCH(RuleVerdict, verdict);
    QFETCH(QString, stored);
    ScriptedMessages messages;
    script(messages, answers);
    const DueDateRule::Result result = DueDateRule::check(typed, messages, m_clock);
    QCOMPARE(messages.texts(), questions);
    QCOMPARE(result.verdict, verdict);
    // The date is compared through its stored text, which checks the padded format along with the
    // day. A refused row leaves that column empty and unread.
    if (verdict == RuleVerdict::Accepted)
        QCOMPARE(DueDateRule::stored(result.date), stored);
}

// "x" is neither a date nor an amount, so each rule asks one question and the queued No ends it.
// The verdicts are ignored because the appearance of the questions is what matters here.
void LotRulesTest::ruleQuestionsAreInformationWithYesPreselected()
{
    ScriptedMessages messages;
    messages.setNextAnswer(Answer::No);
    messages.setNextAnswer(Answer::No);
    DueDateRule::check(QStringLiteral("x"), messages, m_clock);
    ValueRule::check(QStringLiteral("x"), messages);
    for (const Message &shown : messages.shown()) {
        QCOMPARE(shown.title, QStringLiteral("Mensagem"));
        QCOMPARE(shown.icon, MessageIcon::Information);
        QCOMPARE(shown.buttons, MessageButtons::YesNo);
        QCOMPARE(shown.defaultAnswer, Answer::Yes);
    }
    // Without this count the loop above would pass with no message at all, since it would have
    // nothing to compare.
    QCOMPARE(messages.shown().size(), 2);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(LotRulesTest)
#include "lot_rules_test.moc"
