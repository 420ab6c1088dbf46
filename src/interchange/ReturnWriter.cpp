#include "interchange/ReturnWriter.h"

#include "interchange/FileDates.h"
#include "interchange/RecordLine.h"
#include "interchange/ReturnSummary.h"

#include <QDate>
#include <array>
#include <optional>

namespace zel {

namespace {

// A debit of the company before its answer: its value, for the summary, and
// what its answer changes in the totals.
const QByteArray kDebit =
    "SELECT RM_Vlr_Debito, " + AnswerTotals::kColumns + " FROM ZEL_Remessas WHERE RM_Id = ? AND RM_Cod_Emp = ?";
constexpr const char *kDebitResult =
    "UPDATE ZEL_Remessas SET RM_Cod_Retorno = ?, RM_Dta_Debito = ?, RM_Dta_Processamento = ?,"
    " RM_NSA_Ret = ?, RM_Nm_Arq_Ret = ? WHERE RM_Id = ?";
constexpr const char *kDebitExists = "SELECT 1 FROM ZEL_Remessas WHERE RM_Id = ?";
constexpr const char *kAnswer =
    "INSERT INTO ZEL_Respostas (RS_Retorno, RS_Id_Remessa, RS_NSA_Ret, RS_Cod_Retorno, RS_Dta_Debito,"
    " RS_Dta_Processamento) VALUES (?, ?, ?, ?, ?, ?)";
constexpr const char *kClientOption =
    "UPDATE ZEL_Clientes SET CL_Dta_Opcao = ?, CL_Tp_Opcao = ? WHERE CL_Cta_Corrente IN (?, ?)";
// One open debit of the account in the company; the oldest, so that repeated
// occurrences mark the debits in a fixed order. The debit keeps the name and
// sequence number of the return that marked it.
const QByteArray kOpenDebit = "SELECT RM_Id, RM_Vlr_Debito, " + AnswerTotals::kColumns
    + " FROM ZEL_Remessas WHERE RM_Cta_Corrente IN (?, ?) AND RM_Cod_Emp = ?"
      " AND (RM_Cod_Retorno IS NULL OR RM_Cod_Retorno = '') ORDER BY RM_Id LIMIT 1";
constexpr const char *kClientOccurrence =
    "UPDATE ZEL_Remessas SET RM_Cod_Retorno = '30', RM_NSA_Ret = ?, RM_Nm_Arq_Ret = ? WHERE RM_Id = ?";
// The debits of the account that this return already marked. The account
// leads: the return's number (unary plus: no index) names every debit the
// return answered.
constexpr const char *kMarkedByThisReturn =
    "SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cta_Corrente IN (?, ?) AND RM_Cod_Emp = ?"
    " AND RM_Cod_Retorno = '30' AND +RM_NSA_Ret = ? AND RM_Nm_Arq_Ret = ?";
constexpr QByteArrayView kOccurrenceCode = "30";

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

ReturnWriter::ReturnWriter(const QSqlDatabase &db, const Target &target, ReturnSummary &summary)
    : m_fileName(target.fileName.toUtf8())
    , m_company(target.company)
    , m_returnId(target.returnId)
    , m_summary(summary)
    , m_totals(db)
    , m_debit(db, kDebit.constData())
    , m_debitResult(db, kDebitResult)
    , m_debitExists(db, kDebitExists)
    , m_answer(db, kAnswer)
    , m_option(db, kClientOption)
    , m_openDebit(db, kOpenDebit.constData())
    , m_occurrence(db, kClientOccurrence)
    , m_marked(db, kMarkedByThisReturn)
{
}

QList<const char *> ReturnWriter::lookups()
{
    return {kDebit.constData(),     kDebitResult,      kDebitExists,       kClientOption,
            kOpenDebit.constData(), kClientOccurrence, kMarkedByThisReturn};
}

void ReturnWriter::finish()
{
    m_totals.write();
}

void ReturnWriter::apply(const RecordLine &line, qint64 lineNumber)
{
    m_summary.read(line.code());
    switch (line.code()) {
    case 'A':
        header(line);
        break;
    case 'F':
        debitResult(line, lineNumber);
        break;
    case 'B':
        clientOption(line, lineNumber);
        break;
    case 'C':
        clientOccurrence(line, lineNumber);
        break;
    case 'E':
    case 'Z':
        break;
    default:
        m_summary.skipped(ReturnSummary::Skip::UnknownKind, lineNumber);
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

// A result whose company-use field is not the number of a debit of the
// company changes no row; a date field that names no day leaves both dates
// empty.
void ReturnWriter::debitResult(const RecordLine &line, qint64 lineNumber)
{
    using Skip = ReturnSummary::Skip;
    const auto id = line.number(records::debit::companyUse);
    if (!id) {
        m_summary.skipped(Skip::NoSuchDebit, lineNumber);
        return;
    }
    std::array<char, 10> dateText;
    const std::optional<QByteArrayView> date = storedDate(line.field(records::debit::date), dateText);
    QByteArray converted;
    const QByteArrayView code = line.storedText(records::debit::returnCode, converted);
    m_debit.bind(*id, m_company);
    if (!m_debit.step()) {
        m_debit.reset();
        m_debitExists.bind(*id);
        const bool exists = m_debitExists.step();
        m_debitExists.reset();
        m_summary.skipped(exists ? Skip::OtherCompany : Skip::NoSuchDebit, lineNumber);
        return;
    }
    m_summary.answered(code, m_debit.reais(0));
    m_totals.answered(m_debit, 1, code);
    m_debit.reset();
    m_debitResult.bind(code, date, date, m_sequenceNumber, m_fileName, *id).execute();
    m_answer.bind(m_returnId, *id, m_sequenceNumber, code, date, date).execute();
}

// An option needs a real date and a digit for its type; anything else is skipped.
void ReturnWriter::clientOption(const RecordLine &line, qint64 lineNumber)
{
    const QDate date = QDate::fromString(line.text(records::option::date), QStringLiteral("yyyyMMdd"));
    const auto type = line.number(records::option::movement);
    if (!date.isValid() || !type) {
        m_summary.skipped(ReturnSummary::Skip::InvalidOption, lineNumber);
        return;
    }
    const QString account = line.account();
    m_option.bind(date.toString(Qt::ISODate).toUtf8(), *type, utf8(account), utf8(withLeadingZero(account))).execute();
    if (m_option.changes() > 0)
        m_summary.optionApplied();
    else
        m_summary.skipped(ReturnSummary::Skip::NoClient, lineNumber);
}

// The n-th occurrence of an account in this return marks a debit only when
// the return has not marked n of them yet: applied again, it passes over the
// debits it marked the first time.
void ReturnWriter::clientOccurrence(const RecordLine &line, qint64 lineNumber)
{
    const QString account = line.account();
    const std::optional<QByteArray> text = utf8(account);
    const std::optional<QByteArray> other = utf8(withLeadingZero(account));
    if (markedBefore(account, text, other)) {
        m_summary.occurrenceApplied();
        return;
    }
    m_openDebit.bind(text, other, m_company);
    if (!m_openDebit.step()) {
        m_openDebit.reset();
        m_summary.skipped(ReturnSummary::Skip::NoOpenDebit, lineNumber);
        return;
    }
    const qint64 id = m_openDebit.int64(0);
    m_summary.answered(kOccurrenceCode, m_openDebit.reais(1));
    m_summary.occurrenceApplied();
    m_totals.answered(m_openDebit, 2, kOccurrenceCode);
    m_openDebit.reset();
    m_occurrence.bind(m_sequenceNumber, m_fileName, id).execute();
    m_answer
        .bind(m_returnId, id, m_sequenceNumber, kOccurrenceCode, std::optional<QByteArrayView>(),
              std::optional<QByteArrayView>())
        .execute();
}

bool ReturnWriter::markedBefore(const QString &account, const std::optional<QByteArray> &text,
                                const std::optional<QByteArray> &other)
{
    const qint64 met = ++m_occurrences[account + u'|' + QString::number(m_sequenceNumber)];
    m_marked.bind(text, other, m_company, m_sequenceNumber, m_fileName);
    const bool marked = m_marked.step() && m_marked.int64(0) >= met;
    m_marked.reset();
    return marked;
}

} // namespace zel
