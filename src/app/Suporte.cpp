/*
 * Filters single keystrokes and turns typed dates, account numbers and accented text into their
 * fixed forms. The functions keep no state: each works on its arguments alone, and Formata_Data
 * also gets the message display and the clock from its caller. Dates go through two helpers, one
 * that inserts the slashes and one that reads the parts. For accounts, Valida_Conta is meant to
 * come first, since storedAccount only lays out the digits and does not test the check digit.
 */
#include "app/Suporte.h"

#include "base/Clock.h"
#include "base/Cp1252.h"
#include "base/Digits.h"
#include "base/Messages.h"

#include <QDate>

namespace zel::Suporte {

namespace {

constexpr char16_t kEnter = 13;
constexpr char16_t kDoubleQuote = 34;
constexpr char16_t kApostrophe = 39;

// Six characters are taken as ddmmyy in the 2000s: "010224" becomes "01/02/2024". Other lengths
// pass unchanged for readDayFirst() to judge.
QString dateCandidate(const QString &typed)
{
    if (typed.size() == 6)
        return typed.left(2) + u'/' + typed.mid(2, 2) + QStringLiteral("/20") + typed.right(2);
    if (typed.size() == 8)
        return typed.left(2) + u'/' + typed.mid(2, 2) + u'/' + typed.right(4);
    return typed;
}

// Reads d/m/yyyy day first, with one- or two-digit day and month.
QDate readDayFirst(const QString &text)
{
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3 || parts[2].size() != 4)
        return {};
    bool dayOk = false, monthOk = false, yearOk = false;
    const int day = parts[0].toInt(&dayOk);
    const int month = parts[1].toInt(&monthOk);
    const int year = parts[2].toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk || parts[0].size() > 2 || parts[1].size() > 2)
        return {};
    // QDate does not roll over: 31/02/2024 gives an invalid date, not one in March.
    return QDate(year, month, day);
}

// The ranges are the accented capitals of Latin-1. Lower-case letters and the codes between the
// ranges, such as 198 and 208, come back unchanged.
char16_t replacementOf(char16_t c)
{
    if (c >= 192 && c <= 197)
        return u'A';
    if (c == 199)
        return u'C';
    if (c >= 200 && c <= 203)
        return u'E';
    if (c >= 204 && c <= 207)
        return u'I';
    if (c == 209)
        return u'N';
    if (c >= 210 && c <= 214)
        return u'O';
    if (c >= 217 && c <= 220)
        return u'U';
    return c;
}

} // namespace

KeyResult Trata_Tecla(QChar key)
{
    if (key.unicode() == kEnter)
        return {QChar(), true};
    if (key.unicode() == kDoubleQuote || key.unicode() == kApostrophe)
        return {QChar(), false};
    // A capital the code page cannot hold (µ has a Greek one) would make the
    // text unwritable to the bank's files: such a letter stays as typed.
    const QChar upper = key.toUpper();
    return {Cp1252::encode(QStringView(&upper, 1)) ? upper : key, false};
}

QString typedText(const QString &text)
{
    QString typed;
    typed.reserve(text.size());
    for (const QChar c : text) {
        // Enter and quotes both come back with a null key; the move to the next field has no
        // meaning here.
        if (const QChar key = Trata_Tecla(c).key; !key.isNull())
            typed.append(key);
    }
    return typed;
}

QChar Somente_Numeros(QChar key)
{
    const char16_t k = key.unicode();
    // Everything above "9" ends here, so the next test only has to name the codes below "0" that
    // pass.
    if (k > 57)
        return {};
    if (k < 48 && k != 8 && k != 26 && k != 27 && k != 44 && k != 45 && k != 46)
        return {};
    return key;
}

QString Formata_Data(const QString &typed, Messages &messages, const Clock &clock)
{
    // An empty text gives an empty candidate, which is reported and replaced by today like any
    // other invalid date.
    const QString candidate = typed.isEmpty() ? QString() : dateCandidate(typed);
    const QDate date = readDayFirst(candidate);
    if (date.isValid())
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    messages.show({QStringLiteral("Data inválida ( ") + candidate + QStringLiteral(" ), assimindo data de hoje."),
                   kTitleMensagem, MessageIcon::Information});
    return clock.today().toString(QStringLiteral("dd/MM/yyyy"));
}

bool Valida_Conta(const QString &account)
{
    // Seven characters is the plain form, nine is 1.234.566 and ten is 01.234.566.
    const qsizetype length = account.size();
    if (length != 7 && length != 9 && length != 10)
        return false;
    QString digits;
    if (length == 7) {
        digits = account;
    } else {
        for (QChar c : account) {
            if (c >= u'0' && c <= u'9')
                digits += c;
        }
    }
    // The added zero lines seven digits up with the weights, which count from the first of eight.
    if (digits.size() == 7)
        digits.prepend(u'0');
    if (digits.isEmpty())
        return false;
    static constexpr int weights[] = {2, 1, 2, 1, 2, 1, 2};
    // For 1.234.566 the digits are 01234566. The first seven, weighted, give 0, 1, 4, 3, 8, 5 and
    // 12, the last reduced to 3; the sum is 24 and the check digit 10 - 4 = 6, equal to the last
    // digit.
    int sum = 0;
    for (qsizetype i = 0; i < digits.size() - 1; ++i) {
        const QChar c = digits[i];
        const int digit = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
        const int product = digit * (i < 7 ? weights[i] : 0);
        sum += product > 9 ? product - 9 : product;
    }
    // A sum ending in 0 gives 10, which stands for check digit 0.
    int check = 10 - sum % 10;
    if (check == 10)
        check = 0;
    const QChar last = digits.back();
    return last >= u'0' && last <= u'9' && last.unicode() - u'0' == check;
}

QString Formata_Conta(const QString &account)
{
    if (account.size() == 7)
        return account.left(1) + u'.' + account.mid(1, 3) + u'.' + account.mid(4, 3);
    if (account.size() == 8)
        return account.left(2) + u'.' + account.mid(2, 3) + u'.' + account.mid(5, 3);
    return account;
}

QString storedAccount(const QString &account)
{
    QString digits = digitsOf(account);
    // Only one zero goes, and before the layout, because Formata_Conta chooses the dots by length.
    if (digits.size() == 8 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return Formata_Conta(digits);
}

QString Remove_Acentos(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = QChar(replacementOf(c.unicode()));
    return result;
}

} // namespace zel::Suporte
