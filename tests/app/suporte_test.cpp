/*
 * Checks the helpers for typed keys, dates, account numbers and accents against tables of inputs
 * and expected results. They are called without an object and share no state. The date helper
 * alone needs more than its text: it reports a bad date through a message and takes the day to use
 * instead from a clock, so its test passes in scripted versions of both.
 */
#include "app/Suporte.h"
#include "base/Clock.h"
#include "support/ScriptedMessages.h"

#include <QtTest>

using namespace zel;

class SuporteTest : public QObject {
    Q_OBJECT

private slots:
    void trataTecla_data();
    void trataTecla();
    void somenteNumeros();
    void formataData_data();
    void formataData();
    void validaConta_data();
    void validaConta();
    void formataConta_data();
    void formataConta();
    void removeAcentos_data();
    void removeAcentos();
};

void SuporteTest::trataTecla_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("result");
    // True only for Enter, which is swallowed and asks the caller to move on.
    QTest::addColumn<bool>("nextField");
    QTest::newRow("letter") << QChar(u'a') << QChar(u'A') << false;
    QTest::newRow("accented") << QChar(u'ã') << QChar(u'Ã') << false;
    QTest::newRow("cedilla") << QChar(u'ç') << QChar(u'Ç') << false;
    QTest::newRow("digit") << QChar(u'7') << QChar(u'7') << false;
    // The capital of this sign is the Greek letter U+039C, which the code page does not have, so
    // the key stays as typed.
    QTest::newRow("capital outside the code page") << QChar(u'µ') << QChar(u'µ') << false;
    // The capital, U+0178, lies outside Latin-1 but inside the code page, so this one is
    // converted. A check against Latin-1 alone would get it wrong.
    QTest::newRow("capital in the code page's extra range") << QChar(u'ÿ') << QChar(u'Ÿ') << false;
    // A null character means that the key is dropped; both kinds of quote are.
    QTest::newRow("apostrophe") << QChar(u'\'') << QChar() << false;
    QTest::newRow("double quote") << QChar(u'"') << QChar() << false;
    QTest::newRow("enter") << QChar(u'\r') << QChar() << true;
}

void SuporteTest::trataTecla()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, result);
    QFETCH(bool, nextField);
    const Suporte::KeyResult key = Suporte::Trata_Tecla(typed);
    QCOMPARE(key.key, result);
    QCOMPARE(key.nextField, nextField);
}

void SuporteTest::somenteNumeros()
{
    // Besides digits and number signs, the control codes 8, 26 and 27 (Backspace, Ctrl+Z and Esc)
    // must pass, or editing a number field would stop working.
    const QString passing = QStringLiteral("0123456789,-.") + QChar(8) + QChar(26) + QChar(27);
    for (QChar c : passing)
        QCOMPARE(Suporte::Somente_Numeros(c), c);
    // Enter, code 13, is dropped here, and so is the plus sign although the minus passes.
    const QString dropped = QStringLiteral("aZ /:+") + QChar(13) + QChar(u'é');
    for (QChar c : dropped)
        QCOMPARE(Suporte::Somente_Numeros(c), QChar());
}

void SuporteTest::formataData_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    // The same day as the fixed clock in the test; the two must be changed together.
    const QString today = QStringLiteral("31/12/2026");
    // A two-digit year is put into the 2000s: 24 becomes 2024.
    QTest::newRow("ddmmyy") << "251224"
                            << "25/12/2024"
                            << "";
    QTest::newRow("ddmmyyyy") << "25122024"
                              << "25/12/2024"
                              << "";
    QTest::newRow("typed in full") << "01/02/2025"
                                   << "01/02/2025"
                                   << "";
    // The message quotes the text after it was laid out, so 321399 appears as 32/13/2099, century
    // included.
    QTest::newRow("invalid") << "321399" << today << "Data inválida ( 32/13/2099 ), assimindo data de hoje.";
    // Nothing stands between the two spaces inside the brackets, so both of them stay.
    QTest::newRow("empty") << "" << today << "Data inválida (  ), assimindo data de hoje.";
    QTest::newRow("29 February of a common year")
        << "29022025" << today << "Data inválida ( 29/02/2025 ), assimindo data de hoje.";
}

void SuporteTest::formataData()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, message);
    test::ScriptedMessages messages;
    const FixedClock clock(QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
    QCOMPARE(Suporte::Formata_Data(typed, messages, clock), result);
    if (message.isEmpty()) {
        QVERIFY(messages.shown().isEmpty());
    } else {
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.shown().first().icon, MessageIcon::Information);
        QCOMPARE(messages.shown().first().title, QStringLiteral("Mensagem"));
    }
}

void SuporteTest::validaConta_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("valid");
    // The valid rows agree with the Luhn rule: 123456 gives 3+5+8+3+4+1 = 24, so the check digit
    // is 6, and 1234567 gives 26, so it is 4.
    QTest::newRow("seven digits") << "1234566" << true;
    QTest::newRow("seven digits with dots") << "1.234.566" << true;
    QTest::newRow("eight digits with dots") << "12.345.674" << true;
    // The check digit is right, but eight digits are accepted only with their dots, so such a
    // number has to go through Formata_Conta first.
    QTest::newRow("eight digits bare: wrong length") << "12345674" << false;
    QTest::newRow("wrong check digit") << "12.345.678" << false;
    QTest::newRow("wrong check digit, seven") << "1234567" << false;
    QTest::newRow("zeros") << "0000000" << true;
    // Nine characters is also the length of a dotted seven-digit number, so length alone does not
    // decide.
    QTest::newRow("nine digits bare") << "123456789" << false;
    QTest::newRow("eleven characters") << "12.345.6745" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "ABCDEFG" << false;
}

void SuporteTest::validaConta()
{
    QFETCH(QString, account);
    QFETCH(bool, valid);
    QCOMPARE(Suporte::Valida_Conta(account), valid);
}

void SuporteTest::formataConta_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("seven") << "1234566"
                           << "1.234.566";
    QTest::newRow("eight") << "12345674"
                           << "12.345.674";
    // Formatting a second time changes nothing, so callers need not know whether it was done
    // before.
    QTest::newRow("already formatted") << "1.234.566"
                                       << "1.234.566";
    // The layout goes by length and does not look for digits; refusing letters is left to
    // Valida_Conta.
    QTest::newRow("letters laid out too") << "ABCDEFG"
                                          << "A.BCD.EFG";
    QTest::newRow("short") << "123"
                           << "123";
}

void SuporteTest::formataConta()
{
    QFETCH(QString, account);
    QFETCH(QString, formatted);
    QCOMPARE(Suporte::Formata_Conta(account), formatted);
}

void SuporteTest::removeAcentos_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("capitals") << "SÃO JOSÉ"
                              << "SAO JOSE";
    // Only capitals are replaced, so text has to be put into upper case first if all its accents
    // are to go.
    QTest::newRow("lower case kept") << "são"
                                     << "são";
    // Each letter is replaced by exactly one, 25 in and 25 out, so the length of a text does not
    // change.
    QTest::newRow("every group") << "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜ"
                                 << "AAAAAACEEEEIIIINOOOOOUUUU";
    // These characters lie between or next to the accented groups in Latin-1, so a range drawn one
    // code too wide would show here.
    QTest::newRow("gaps kept") << "ÆÐ×ØÝ"
                               << "ÆÐ×ØÝ";
}

void SuporteTest::removeAcentos()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(Suporte::Remove_Acentos(text), result);
}

QTEST_GUILESS_MAIN(SuporteTest)
#include "suporte_test.moc"
