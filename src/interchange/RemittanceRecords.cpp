/*
 * Builds the header, debit and trailer lines of a remittance by passing fields to a RecordBuilder
 * from left to right. The order and widths of the calls are the file layout, and with the leading
 * letter they add up to 150 bytes in each record, so a changed width must be made up for elsewhere
 * in the same record. Both debit() overloads end in the one taking a StoredDebit, which keeps a
 * single definition of the E record. The helpers before them turn stored texts into field values,
 * mostly as views into buffers owned by the caller.
 */
#include "interchange/RemittanceRecords.h"

#include "app/Bank.h"
#include "app/Suporte.h"
#include "interchange/RecordBuilder.h"

#include <QVarLengthArray>
#include <charconv>
#include <iterator>

namespace zel::RemittanceRecords {

namespace {

const QString kLayoutVersion = QStringLiteral("04");
const QString kService = QStringLiteral("DEBITO AUTOMATICO");
constexpr QByteArrayView kCurrency = "03";
constexpr QByteArrayView kZero = "0";

// The bytes a field is made of, on the stack unless they are unusually long.
using FieldBytes = QVarLengthArray<char, 32>;

QByteArrayView viewOf(const FieldBytes &bytes)
{
    return QByteArrayView(bytes.data(), bytes.size());
}

// Gives a number field a digit to write when the stored text yields none.
QByteArrayView orZero(QByteArrayView digits)
{
    return digits.isEmpty() ? kZero : digits;
}

// Drops everything but ASCII digits without complaint, so "12.345-6" becomes "123456" and a text
// with no digits becomes empty. The result views `digits`, which must start empty and outlive it.
QByteArrayView keepDigits(QByteArrayView text, FieldBytes &digits)
{
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits.append(c);
    }
    return viewOf(digits);
}

// A CPF or CNPJ as people write it ("123.456.789-01", "12.345.678/0001-99"):
// the dots, dashes, slashes and blanks between its digits drop out. Any other
// character stays, so that the number field refuses it instead of a wrong
// number going to the bank.
std::optional<QByteArrayView> withoutSeparators(const std::optional<QByteArrayView> &cpfCnpj, FieldBytes &kept)
{
    if (!cpfCnpj)
        return std::nullopt;
    for (const char c : *cpfCnpj) {
        if (c != '.' && c != '-' && c != '/' && c != ' ')
            kept.append(c);
    }
    return viewOf(kept);
}

// "2" for a CPF (11 digits), "1" for any other length, "0" when absent.
QByteArrayView identificationType(const std::optional<QByteArrayView> &cpfCnpj)
{
    // The length is only meaningful once the separators are out: "123.456.789-01" has 14
    // characters as typed and would pass for a CNPJ, but 11 after withoutSeparators().
    if (!cpfCnpj)
        return kZero;
    return cpfCnpj->size() == 11 ? QByteArrayView("2") : QByteArrayView("1");
}

QByteArrayView identificationNumber(const std::optional<QByteArrayView> &cpfCnpj)
{
    return cpfCnpj ? orZero(*cpfCnpj) : kZero;
}

} // namespace

QByteArray header(const QString &agreement, const QString &companyName, const QDate &generated, qint64 lot)
{
    return RecordBuilder('A')
        .digits("Código de remessa", 1, u"1")
        .text("Código do convênio", 20, digitsOf(agreement))
        .text("Nome da empresa", 20, Suporte::Remove_Acentos(companyName))
        .digits("Código do banco", 3, Bank::kCode)
        .text("Nome do banco", 20, Bank::kName)
        .date("Data de geração", generated)
        .number("NSA", 6, lot)
        .text("Versão do layout", 2, kLayoutVersion)
        .text("Serviço", 17, kService)
        .blanks(52)
        .line();
}

QByteArray debit(const Debit &debit)
{
    // These named byte arrays own the UTF-8 that the StoredDebit only views, so they must last
    // until the call below returns.
    const QByteArray clientId = debit.clientId.toUtf8();
    const QByteArray account = debit.account.toUtf8();
    const std::optional<QByteArray> cpfCnpj = debit.cpfCnpj ? std::optional(debit.cpfCnpj->toUtf8()) : std::nullopt;
    const QByteArray movement = debit.movement.toUtf8();
    QByteArray line;
    // The qualified name is needed because the parameter `debit` hides the function. The sink
    // copies the bytes, which are valid only while it runs.
    RemittanceRecords::debit(StoredDebit{clientId, account, debit.dueDate, debit.amount, debit.rowId,
                                         cpfCnpj ? std::optional<QByteArrayView>(*cpfCnpj) : std::nullopt, movement},
                             [&](QByteArrayView bytes) { line = bytes.toByteArray(); });
    return line;
}

void debit(const StoredDebit &debit, const RecordSink &sink)
{
    FieldBytes accountDigits;
    FieldBytes keptCpfCnpj;
    const std::optional<QByteArrayView> cpfCnpj = withoutSeparators(debit.cpfCnpj, keptCpfCnpj);
    // The longest 64-bit value, "-9223372036854775808", takes 20 characters, so the conversion
    // always fits and its error code needs no check. No terminating zero is written; the end
    // pointer bounds the text.
    char rowId[24];
    const char *rowIdEnd = std::to_chars(std::begin(rowId), std::end(rowId), debit.rowId).ptr;
    RecordBuilder record('E');
    record.text("Identificação do cliente na empresa", 25, debit.clientId)
        .blanks(4)
        .digits("Conta corrente", 10, orZero(keepDigits(debit.account, accountDigits)))
        .blanks(4)
        .date("Data de vencimento", debit.dueDate)
        .amount("Valor do débito", 15, debit.amount)
        .digits("Código da moeda", 2, kCurrency)
        .text("Uso da empresa", 60, QByteArrayView(rowId, rowIdEnd))
        .digits("Tipo de identificação", 1, identificationType(cpfCnpj))
        .digits("Zero", 1, kZero)
        .digits("CPF/CNPJ", 14, identificationNumber(cpfCnpj))
        .blanks(4)
        .digits("Código de movimento", 1, debit.movement);
    // The sink runs while the record and the local buffers still exist.
    sink(record.finished());
}

// The widths are 1 + 6 + 17 + 126 = 150, which puts the total in positions 8 to 24, the ones
// RemittanceTotals names in its error.
QByteArray trailer(qint64 records, Centavos total)
{
    return RecordBuilder('Z')
        .number("Total de registros", 6, records)
        .number("Valor total", 17, total.value())
        .blanks(126)
        .line();
}

} // namespace zel::RemittanceRecords
