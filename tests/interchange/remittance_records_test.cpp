/*
 * Checks the fixed-width lines that the builders in RemittanceRecords give, along with the
 * conversions of amounts, dates and file names around them. The field checks are table-driven: the
 * data slot runs a builder through attempt(), which turns a LayoutError into its text, so a row
 * carries either a finished line or a refusal. The checking slot then compares one slice of the
 * line, or the whole refusal when the row's position is 0. The remaining slots call the
 * conversions directly and share no changing state.
 */
#include "base/Centavos.h"
#include "base/InterchangeFiles.h"
#include "interchange/FileDates.h"
#include "interchange/LayoutError.h"
#include "interchange/RemittanceRecords.h"

#include <QtTest>
#include <functional>

using namespace zel;
namespace R = zel::RemittanceRecords;

namespace {

// The header rows expect it as 20240315 in positions 66 to 73, right before the sequence number at
// 74.
const QDate kDay(2024, 3, 15);

// A debit whose every field fits its layout, so that a row changing one field can only be refused
// for that field.
R::Debit someDebit()
{
    return {
        QStringLiteral("CLIENTE 1"), QStringLiteral("1.234.566"), QDate(2024, 4, 10), Centavos(1000), 42, std::nullopt,
        QStringLiteral("0")};
}

// Works on a fresh copy each time, so a change made for one row cannot reach the next.
R::Debit debitWith(const std::function<void(R::Debit &)> &change)
{
    R::Debit d = someDebit();
    change(d);
    return d;
}

// The line a builder gives, or the text of its refusal.
struct Built {
    QByteArray line;
    QString error;
};

// Only LayoutError becomes a result; another exception leaves the test as a failure. The error
// stays empty on success, which the checking slot relies on.
Built attempt(const std::function<QByteArray()> &build)
{
    try {
        return {build(), {}};
    } catch (const LayoutError &e) {
        return {{}, e.text()};
    }
}

// Takes the bytes as escapes because the literals here are UTF-8: \xE7 and \xE3 are one byte each
// in Windows-1252, two in UTF-8.
QByteArray cp1252(const char *latin1)
{
    return QByteArray(latin1);
}

} // namespace

class RemittanceRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void storedAmounts_data();
    void storedAmounts();
    void sumsAndDigits();
    void dates();
    void namesAndKinds();
};

// Positions count from 1, as in the refusal texts; position 0 marks a row that expects a refusal.
void RemittanceRecordsTest::fields_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("expected");

    // Passes the error along too, so an unexpected refusal shows its text instead of just a wrong
    // length.
    auto row = [](const char *name, const Built &built, int first, const QByteArray &expected) {
        QTest::newRow(name) << built.line << built.error << first << expected;
    };
    // The message shares the byte column with expected slices, so it travels as UTF-8 and is
    // decoded before the comparison.
    auto refused = [](const char *name, const Built &built, const QString &message) {
        QTest::newRow(name) << built.line << built.error << 0 << message.toUtf8();
    };
    auto header = [](const QString &agreement, const QString &name, qint64 lot) {
        return attempt([=] { return R::header(agreement, name, kDay, lot); });
    };
    auto debit = [](const std::function<void(R::Debit &)> &change) {
        return attempt([=] { return R::debit(debitWith(change)); });
    };
    auto trailer = [](qint64 records, qint64 total) {
        return attempt([=] { return R::trailer(records, Centavos(total)); });
    };

    // The agreement fills positions 3 to 22, padded with blanks, so the name begins at 23.
    row("header starts", header("123", "EMPRESA", 7), 1, "A1123                 EMPRESA");
    row("agreement keeps its digits only", header("12-34", "X", 7), 3, "1234                X");
    // Eight letters and twelve blanks fill the name's twenty positions, which puts the next field
    // at 43. Capitals lose their accents, while lower-case letters keep theirs as single bytes.
    row("name loses accents of capitals", header("1", "SÃO JOSÉ", 7), 23, "SAO JOSE            997");
    row("lower-case accents are cp1252 bytes", header("1", "ação", 7), 23, cp1252("a\xE7\xE3o "));
    // Runs to the end of the record: 3 + 20 + 8 + 6 characters from 43 put the version at 80 and
    // the service at 82 to 98; 52 blanks then reach 150.
    row("bank, date, nsa, version, service", header("1", "X", 7), 43,
        "997VELANTIS            20240315000007"
        "04DEBITO AUTOMATICO"
            + QByteArray(52, ' ') + "\r\n");
    row("largest nsa", header("1", "X", 999999), 74, "999999");
    refused("nsa over six digits", header("1", "X", 1000000),
            "Registro A, campo NSA (posições 74 a 79): 1000000 não cabe em 6 dígitos.");
    refused("name over twenty", header("1", "EMPRESA DE NOME LONGO", 7),
            "Registro A, campo Nome da empresa (posições 23 a 42): \"EMPRESA DE NOME LONGO\" tem 21 "
            "caracteres; o campo comporta 20.");
    refused("name outside the code page", header("1", "EMPRESA Ā", 7),
            "Registro A, campo Nome da empresa (posições 23 a 42): o caractere \"Ā\" não existe na "
            "página de código Windows-1252.");

    // This character is a surrogate pair in a QString; the message has to show it whole, not one
    // half of it.
    refused("character beyond the basic plane", header("1", "EMPRESA 😀", 7),
            "Registro A, campo Nome da empresa (posições 23 a 42): o caractere \"😀\" não existe na "
            "página de código Windows-1252.");
    // A line break kept inside a field would split one record into two lines.
    refused("line break inside a text", header("1", "EMPRESA\rX", 7),
            "Registro A, campo Nome da empresa (posições 23 a 42): o caractere de código 13 não pode "
            "ir num registro.");

    // The row id starts at 70 after a fixed "03" and is padded to 129: two digits and 58 blanks.
    // Without a CPF or CNPJ, positions 130 to 145 are zeros.
    row("debit layout", debit([](R::Debit &) {}), 1,
        "ECLIENTE 1                    0001234566    20240410000000000001000"
        "0342"
            + QByteArray(58, ' ') + "0000000000000000    0\r\n");
    row("amount of five centavos", debit([](R::Debit &d) { d.amount = Centavos(5); }), 53, "000000000000005");
    // Fifteen nines fill positions 53 to 67 exactly; one centavo more is refused, not cut.
    row("largest amount", debit([](R::Debit &d) { d.amount = Centavos(999999999999999); }), 53, "999999999999999");
    refused("amount over fifteen digits", debit([](R::Debit &d) { d.amount = Centavos(1000000000000000); }),
            "Registro E, campo Valor do débito (posições 53 a 67): 1000000000000000 não cabe em 15 "
            "dígitos.");
    refused("negative amount", debit([](R::Debit &d) { d.amount = Centavos(-5); }),
            "Registro E, campo Valor do débito (posições 53 a 67): -5 é negativo; o campo só comporta "
            "números sem sinal.");
    // An account without digits gives zeros, whereas an empty movement code is refused further
    // down.
    row("account without digits", debit([](R::Debit &d) { d.account = "..."; }), 31, "0000000000");
    row("eight-digit account", debit([](R::Debit &d) { d.account = "12.345.674"; }), 31, "0012345674");
    refused("account over ten digits", debit([](R::Debit &d) { d.account = "12345678901"; }),
            "Registro E, campo Conta corrente (posições 31 a 40): 12345678901 não cabe em 10 dígitos.");
    // E, 25 blanks for the id and four more blanks make 30 characters, so the account still starts
    // at 31.
    row("empty client id", debit([](R::Debit &d) { d.clientId.clear(); }), 1, "E" + QByteArray(29, ' ') + "0001234566");
    row("client id of 25", debit([](R::Debit &d) { d.clientId = QString(25, u'X'); }), 2,
        QByteArray(25, 'X') + "    0");
    refused("client id over 25", debit([](R::Debit &d) { d.clientId = QString(26, u'X'); }),
            "Registro E, campo Identificação do cliente na empresa (posições 2 a 26): \"" + QString(26, u'X')
                + "\" tem 26 caracteres; o campo comporta 25.");
    row("row id", debit([](R::Debit &d) { d.rowId = 1234567; }), 68, "031234567 ");
    // Position 130 tells the kind of number: 2 for eleven digits, 1 for fourteen. The number
    // itself is zero-filled to fourteen from 132.
    row("cpf", debit([](R::Debit &d) { d.cpfCnpj = "12345678901"; }), 130, "2000012345678901    0");
    row("cnpj", debit([](R::Debit &d) { d.cpfCnpj = "12345678000199"; }), 130, "1012345678000199");
    // An empty text differs from no value at all: it gives 1 in position 130, where the missing
    // one gives 0.
    row("empty cpf", debit([](R::Debit &d) { d.cpfCnpj = ""; }), 130, "1000000000000000");
    row("cpf as written", debit([](R::Debit &d) { d.cpfCnpj = "123.456.789-01"; }), 130, "2000012345678901");
    row("cnpj as written", debit([](R::Debit &d) { d.cpfCnpj = " 12.345.678/0001-99"; }), 130, "1012345678000199");
    // The punctuation is dropped before the check, so the refusal quotes the text without its dots
    // and dash; the last character is a letter l.
    refused("cpf with a letter", debit([](R::Debit &d) { d.cpfCnpj = "123.456.789-0l"; }),
            "Registro E, campo CPF/CNPJ (posições 132 a 145): \"1234567890l\" não é um número.");
    refused("cpf over fourteen", debit([](R::Debit &d) { d.cpfCnpj = "123456789012345"; }),
            "Registro E, campo CPF/CNPJ (posições 132 a 145): 123456789012345 não cabe em 14 dígitos.");
    row("cancellation", debit([](R::Debit &d) { d.movement = "1"; }), 150, "1\r\n");
    refused("movement missing", debit([](R::Debit &d) { d.movement.clear(); }),
            "Registro E, campo Código de movimento (posição 150): \"\" não é um número.");
    refused("due date invalid", debit([](R::Debit &d) { d.dueDate = QDate(); }),
            "Registro E, campo Data de vencimento (posições 45 a 52): não é uma data válida.");

    // Count in 2 to 7, total in 8 to 24, then 126 blanks up to 150.
    row("trailer", trailer(3, 1005), 1, "Z00000300000000000001005" + QByteArray(126, ' ') + "\r\n");
    row("largest count", trailer(999999, 0), 2, "999999");
    refused("count over six digits", trailer(1000000, 0),
            "Registro Z, campo Total de registros (posições 2 a 7): 1000000 não cabe em 6 dígitos.");
    refused("total over seventeen digits", trailer(3, 100000000000000000),
            "Registro Z, campo Valor total (posições 8 a 24): 100000000000000000 não cabe em 17 "
            "dígitos.");
}

void RemittanceRecordsTest::fields()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    QFETCH(int, first);
    QFETCH(QByteArray, expected);

    // A refusal must match in full and leave no line behind.
    if (first == 0) {
        QCOMPARE(error, QString::fromUtf8(expected));
        QVERIFY(line.isEmpty());
        return;
    }
    // Comes before the length check, so that a refusal is reported by its text.
    QCOMPARE(error, QString());
    // 150 positions plus CR and LF.
    QCOMPARE(line.size(), 152);
    QVERIFY(line.endsWith("\r\n"));
    QVERIFY(!line.left(150).contains('\r') && !line.left(150).contains('\n'));
    // Turns the 1-based position into an offset: position 53 is read from offset 52.
    QCOMPARE(line.mid(first - 1, expected.size()), expected);
}

void RemittanceRecordsTest::storedAmounts_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qint64>("centavos"); // -1: not an amount

    QTest::newRow("integer reais") << QVariant(qint64(10)) << qint64(1000);
    QTest::newRow("real reais") << QVariant(1234.5) << qint64(123450);
    QTest::newRow("five centavos") << QVariant(0.05) << qint64(5);
    // 0.125 is exact in binary, so it is a true half: 12.5 centavos give 13.
    QTest::newRow("half rounds away from zero") << QVariant(0.125) << qint64(13);
    QTest::newRow("decimal text, comma") << QVariant("10,50") << qint64(1050);
    // As a double, 1.005 lies just below its written value and would round to 100; 101 needs the
    // text read as decimal.
    QTest::newRow("decimal text, exact") << QVariant("1.005") << qint64(101);
    QTest::newRow("decimal text, blanks") << QVariant(" 7 ") << qint64(700);
    QTest::newRow("letters") << QVariant("abc") << qint64(-1);
    QTest::newRow("empty") << QVariant("") << qint64(-1);
    QTest::newRow("null") << QVariant() << qint64(-1);
    QTest::newRow("lone separator") << QVariant(",") << qint64(-1);
    QTest::newRow("beyond range") << QVariant(1e300) << qint64(-1);
}

void RemittanceRecordsTest::storedAmounts()
{
    QFETCH(QVariant, stored);
    QFETCH(qint64, centavos);
    const std::optional<Centavos> amount = Centavos::fromReais(stored);
    // The -1 of the table stands for no amount, so it must match an empty optional.
    QCOMPARE(amount.has_value(), centavos >= 0);
    if (amount)
        QCOMPARE(amount->value(), centavos);
}

void RemittanceRecordsTest::sumsAndDigits()
{
    Centavos total(1000);
    QVERIFY(total.tryAdd(Centavos(5)));
    QCOMPARE(total, Centavos(1005));
    Centavos huge(std::numeric_limits<qint64>::max());
    // An addition past the 64-bit range is reported by false instead of wrapping round.
    QVERIFY(!huge.tryAdd(Centavos(1)));
    QCOMPARE(Centavos::fromDigits(u"000000000001005"), std::optional(Centavos(1005)));
    QCOMPARE(Centavos::fromDigits(u"12a"), std::nullopt);
}

void RemittanceRecordsTest::dates()
{
    QCOMPARE(FileDates::fromStored(u"31/01/2024"), QDate(2024, 1, 31));
    QCOMPARE(FileDates::fromStored(u"1/2/2024"), QDate(2024, 2, 1));
    // An impossible day, an empty text, another order, a two-digit year and letters all give an
    // invalid date.
    for (const char16_t *invalid : {u"31/02/2024", u"", u"2024-01-31", u"31/01/24", u"aa/01/2024"})
        QVERIFY2(!FileDates::fromStored(invalid).isValid(), qPrintable(QString::fromUtf16(invalid)));
    QCOMPARE(FileDates::toField(QDate(2024, 1, 31)), QStringLiteral("20240131"));
    QCOMPARE(FileDates::fromField(u"20240131"), QStringLiteral("31/01/2024"));
}

void RemittanceRecordsTest::namesAndKinds()
{
    using namespace InterchangeFiles;
    // The number is padded to four digits but never cut: 7 gives 0007 and 12345 stays whole.
    QCOMPARE(remittanceFileName("AB", 7), QStringLiteral("DAAB0007.txt"));
    QCOMPARE(transferFileName("AB", 7), QStringLiteral("DAAB0007.Txt"));
    QCOMPARE(remittanceFileName("AB", 12345), QStringLiteral("DAAB12345.txt"));
    QCOMPARE(companyFolderName("123"), QStringLiteral("CV000123"));
    // Leading zeros do not count: 0000123 and 123 name the same folder, padded to six digits,
    // while seven significant digits stay seven.
    QCOMPARE(companyFolderName("0000123"), QStringLiteral("CV000123"));
    QCOMPARE(companyFolderName("12-34"), QStringLiteral("CV001234"));
    QCOMPARE(companyFolderName("1234567"), QStringLiteral("CV1234567"));
    QCOMPARE(companyFolder("/p", "123"), QStringLiteral("/p/Remessas/CV000123"));
    // The extension decides the kind, whatever its letter case.
    QCOMPARE(fileKind(u"RET01.DBT"), FileKind::Dbt);
    QCOMPARE(fileKind(u"x.Cad"), FileKind::Cad);
    QCOMPARE(fileKind(u"x.rap"), FileKind::Rap);
    QCOMPARE(fileKind(u"x.Rel"), FileKind::Rel);
    QCOMPARE(fileKind(u"x.txt"), FileKind::None);
}

QTEST_GUILESS_MAIN(RemittanceRecordsTest)
#include "remittance_records_test.moc"
