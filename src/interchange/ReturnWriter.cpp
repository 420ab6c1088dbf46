#include "interchange/ReturnWriter.h"

#include "interchange/FileDates.h"
#include "interchange/RecordLine.h"

#include <QDate>
#include <array>
#include <optional>

namespace zel {

namespace {

constexpr const char *kDebitResult =
    "UPDATE ZEL_Remessas SET RM_Cod_Retorno = ?, RM_Dta_Debito = ?, RM_Dta_Processamento = ?,"
    " RM_NSA_Ret = ?, RM_Nm_Arq_Ret = ? WHERE RM_Id = ?";
constexpr const char *kClientOption =
    "UPDATE ZEL_Clientes SET CL_Dta_Opcao = ?, CL_Tp_Opcao = ? WHERE CL_Cta_Corrente IN (?, ?)";
// One open debit of the account in the company; the oldest, so that repeated
// occurrences mark the debits in a fixed order. The debit keeps the name and
// sequence number of the return that marked it.
constexpr const char *kClientOccurrence =
    "UPDATE ZEL_Remessas SET RM_Cod_Retorno = '30', RM_NSA_Ret = ?, RM_Nm_Arq_Ret = ? WHERE RM_Id = ("
    " SELECT RM_Id FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_Cta_Corrente IN (?, ?)"
    " AND (RM_Cod_Retorno IS NULL OR RM_Cod_Retorno = '') ORDER BY RM_Id LIMIT 1)";
// The debits of the account that this return already marked.
constexpr const char *kMarkedByThisReturn =
    "SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_Cta_Corrente IN (?, ?)"
    " AND RM_Cod_Retorno = '30' AND RM_NSA_Ret = ? AND RM_Nm_Arq_Ret = ?";

// A seven-digit account (1.234.566) may also be stored as typed with a
// leading zero (01.234.566); the remittance sent both with the same digits,
// so the bank's record names either.
QString withLeadingZero(const QString &account)
{
    return account.size() == 9 ? QStringLiteral("0") + account : account;
}

// A text as the database keeps it; a null text stays null.
std::optional<QByteArray> utf8(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional(text.toUtf8());
}

// A yyyymmdd field that names a real day as dd/mm/yyyy in `text`; nothing
// for any other field.
std::optional<QByteArrayView> storedDate(QByteArrayView field, std::array<char, 10> &text)
{
    if (!FileDates::dateOfField(field).isValid())
        return std::nullopt;
    const char *f = field.data();
    text = {f[6], f[7], '/', f[4], f[5], '/', f[0], f[1], f[2], f[3]};
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

} // namespace

ReturnWriter::ReturnWriter(const QSqlDatabase &db, const QString &fileName, int company)
    : m_fileName(fileName.toUtf8())
    , m_company(company)
    , m_debit(db, kDebitResult)
    , m_option(db, kClientOption)
    , m_occurrence(db, kClientOccurrence)
    , m_marked(db, kMarkedByThisReturn)
{
}

void ReturnWriter::apply(const RecordLine &line)
{
    switch (line.code()) {
    case 'A':
        header(line);
        break;
    case 'F':
        debitResult(line);
        break;
    case 'B':
        clientOption(line);
        break;
    case 'C':
        clientOccurrence(line);
        break;
    default:
        break;
    }
}

// Every header sets the sequence number of the results that follow it; one
// that is not a number leaves the previous one.
void ReturnWriter::header(const RecordLine &line)
{
    if (const auto number = line.number(records::header::sequenceNumber))
        m_sequenceNumber = *number;
}

// A result whose company-use field is not the number of a debit changes no
// row; a date field that names no day leaves both dates empty.
void ReturnWriter::debitResult(const RecordLine &line)
{
    const auto id = line.number(records::debit::companyUse);
    if (!id)
        return;
    std::array<char, 10> dateText;
    const std::optional<QByteArrayView> date = storedDate(line.field(records::debit::date), dateText);
    QByteArray converted;
    m_debit.bind(line.storedText(records::debit::returnCode, converted), date, date, m_sequenceNumber, m_fileName, *id)
        .execute();
}

// An option needs a real date and a digit for its type; anything else is skipped.
void ReturnWriter::clientOption(const RecordLine &line)
{
    const QDate date = QDate::fromString(line.text(records::option::date), QStringLiteral("yyyyMMdd"));
    const auto type = line.number(records::option::movement);
    if (!date.isValid() || !type)
        return;
    const QString account = line.account();
    m_option.bind(date.toString(Qt::ISODate).toUtf8(), *type, utf8(account), utf8(withLeadingZero(account))).execute();
}

// The n-th occurrence of an account in this return marks a debit only when
// the return has not marked n of them yet: applied again, it passes over the
// debits it marked the first time.
void ReturnWriter::clientOccurrence(const RecordLine &line)
{
    const QString account = line.account();
    const std::optional<QByteArray> text = utf8(account);
    const std::optional<QByteArray> other = utf8(withLeadingZero(account));
    const qint64 met = ++m_occurrences[account + u'|' + QString::number(m_sequenceNumber)];
    m_marked.bind(m_company, text, other, m_sequenceNumber, m_fileName);
    const bool marked = m_marked.step() && m_marked.int64(0) >= met;
    m_marked.reset();
    if (!marked)
        m_occurrence.bind(m_sequenceNumber, m_fileName, m_company, text, other).execute();
}

} // namespace zel
