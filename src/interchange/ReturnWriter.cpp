#include "interchange/ReturnWriter.h"

#include "database/Database.h"
#include "interchange/RecordLine.h"

#include <QDate>

namespace zel {

namespace {

const QString kDebitResult =
    QStringLiteral("UPDATE ZEL_Remessas SET RM_Cod_Retorno = ?, RM_Dta_Debito = ?, RM_Dta_Processamento = ?,"
                   " RM_NSA_Ret = ?, RM_Nm_Arq_Ret = ? WHERE RM_Id = ?");
const QString kClientOption =
    QStringLiteral("UPDATE ZEL_Clientes SET CL_Dta_Opcao = ?, CL_Tp_Opcao = ? WHERE CL_Cta_Corrente IN (?, ?)");
// One open debit of the account in the company; the oldest, so that repeated
// occurrences mark the debits in a fixed order. The debit keeps the name and
// sequence number of the return that marked it.
const QString kClientOccurrence =
    QStringLiteral("UPDATE ZEL_Remessas SET RM_Cod_Retorno = '30', RM_NSA_Ret = ?, RM_Nm_Arq_Ret = ? WHERE RM_Id = ("
                   " SELECT RM_Id FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_Cta_Corrente IN (?, ?)"
                   " AND (RM_Cod_Retorno IS NULL OR RM_Cod_Retorno = '') ORDER BY RM_Id LIMIT 1)");
// The debits of the account that this return already marked.
const QString kMarkedByThisReturn =
    QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_Cta_Corrente IN (?, ?)"
                   " AND RM_Cod_Retorno = '30' AND RM_NSA_Ret = ? AND RM_Nm_Arq_Ret = ?");

// A seven-digit account (1.234.566) may also be stored as typed with a
// leading zero (01.234.566); the remittance sent both with the same digits,
// so the bank's record names either.
QString withLeadingZero(const QString &account)
{
    return account.size() == 9 ? QStringLiteral("0") + account : account;
}

} // namespace

ReturnWriter::ReturnWriter(const QSqlDatabase &db, QString fileName, int company)
    : m_fileName(std::move(fileName))
    , m_company(company)
    , m_debit(Database::prepare(db, kDebitResult))
    , m_option(Database::prepare(db, kClientOption))
    , m_occurrence(Database::prepare(db, kClientOccurrence))
    , m_marked(Database::prepare(db, kMarkedByThisReturn))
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
    const QString text = line.date(records::debit::date.start);
    const QVariant date = text.isEmpty() ? QVariant() : QVariant(text);
    Database::run(m_debit, {line.text(records::debit::returnCode), date, date, m_sequenceNumber, m_fileName, *id});
}

// An option needs a real date and a digit for its type; anything else is skipped.
void ReturnWriter::clientOption(const RecordLine &line)
{
    const QDate date = QDate::fromString(line.text(records::option::date), QStringLiteral("yyyyMMdd"));
    const auto type = line.number(records::option::movement);
    if (!date.isValid() || !type)
        return;
    const QString account = line.account();
    Database::run(m_option, {date.toString(Qt::ISODate), int(*type), account, withLeadingZero(account)});
}

// The n-th occurrence of an account in this return marks a debit only when
// the return has not marked n of them yet: applied again, it passes over the
// debits it marked the first time.
void ReturnWriter::clientOccurrence(const RecordLine &line)
{
    const QString account = line.account();
    const QString other = withLeadingZero(account);
    const qint64 met = ++m_occurrences[account + u'|' + QString::number(m_sequenceNumber)];
    Database::run(m_marked, {m_company, account, other, m_sequenceNumber, m_fileName});
    const bool marked = m_marked.next() && m_marked.value(0).toLongLong() >= met;
    m_marked.finish();
    if (!marked)
        Database::run(m_occurrence, {m_sequenceNumber, m_fileName, m_company, account, other});
}

} // namespace zel
