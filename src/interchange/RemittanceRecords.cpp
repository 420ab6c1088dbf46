#include "interchange/RemittanceRecords.h"

#include "app/Bank.h"
#include "app/Suporte.h"
#include "interchange/RecordBuilder.h"

namespace zel::RemittanceRecords {

namespace {

const QString kLayoutVersion = QStringLiteral("04");
const QString kService = QStringLiteral("DEBITO AUTOMATICO");
const QString kCurrency = QStringLiteral("03");

QString orZero(const QString &digits)
{
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// A CPF or CNPJ as people write it ("123.456.789-01", "12.345.678/0001-99"):
// the dots, dashes, slashes and blanks between its digits drop out. Any other
// character stays, so that the number field refuses it instead of a wrong
// number going to the bank.
std::optional<QString> withoutSeparators(const std::optional<QString> &cpfCnpj)
{
    if (!cpfCnpj)
        return std::nullopt;
    QString kept;
    kept.reserve(cpfCnpj->size());
    for (const QChar c : *cpfCnpj) {
        if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
            kept += c;
    }
    return kept;
}

// "2" for a CPF (11 digits), "1" for any other length, "0" when absent.
QString identificationType(const std::optional<QString> &cpfCnpj)
{
    if (!cpfCnpj)
        return QStringLiteral("0");
    return cpfCnpj->size() == 11 ? QStringLiteral("2") : QStringLiteral("1");
}

QString identificationNumber(const std::optional<QString> &cpfCnpj)
{
    return cpfCnpj ? orZero(*cpfCnpj) : QStringLiteral("0");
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
    const std::optional<QString> cpfCnpj = withoutSeparators(debit.cpfCnpj);
    return RecordBuilder('E')
        .text("Identificação do cliente na empresa", 25, debit.clientId)
        .blanks(4)
        .digits("Conta corrente", 10, orZero(digitsOf(debit.account)))
        .blanks(4)
        .date("Data de vencimento", debit.dueDate)
        .amount("Valor do débito", 15, debit.amount)
        .digits("Código da moeda", 2, kCurrency)
        .text("Uso da empresa", 60, QString::number(debit.rowId))
        .digits("Tipo de identificação", 1, identificationType(cpfCnpj))
        .digits("Zero", 1, u"0")
        .digits("CPF/CNPJ", 14, identificationNumber(cpfCnpj))
        .blanks(4)
        .digits("Código de movimento", 1, debit.movement)
        .line();
}

QByteArray trailer(qint64 records, Centavos total)
{
    return RecordBuilder('Z')
        .number("Total de registros", 6, records)
        .number("Valor total", 17, total.value())
        .blanks(126)
        .line();
}

} // namespace zel::RemittanceRecords
