#pragma once

#include "database/AnswerTotals.h"
#include "database/SqliteStatement.h"

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace zel {

class RecordLine;
class ReturnSummary;

// Applies the records of one return of a company to its debits and to the
// clients, with its statements prepared once: each debit keeps its latest
// answer, and every answer is also kept as the return's in ZEL_Respostas.
// Only debits of the company change. What each record did is counted in
// the summary; the totals of the debits answered are written by finish().
// Throws SqlError; the caller owns the transaction, which must be open from
// before the writer is made until after finish().
class ReturnWriter {
public:
    // The return being applied: the name its debits keep, its company and
    // its id in ZEL_Retornos.
    struct Target {
        QString fileName;
        int company = 0;
        qint64 returnId = 0;
    };

    ReturnWriter(const QSqlDatabase &db, const Target &target, ReturnSummary &summary);

    // Applies `line`, the line numbered `lineNumber` of the file.
    void apply(const RecordLine &line, qint64 lineNumber);
    // Writes the totals of the debits answered, after the last record.
    void finish();

    // The statements that look a record's debit or client up, for a check
    // of how the engine finds their rows.
    static QList<const char *> lookups();

private:
    void header(const RecordLine &line);
    void debitResult(const RecordLine &line, qint64 lineNumber);
    void clientOption(const RecordLine &line, qint64 lineNumber);
    void clientOccurrence(const RecordLine &line, qint64 lineNumber);
    bool markedBefore(const QString &account, const std::optional<QByteArray> &text,
                      const std::optional<QByteArray> &other);

    QByteArray m_fileName;
    int m_company;
    qint64 m_returnId;
    ReturnSummary &m_summary;
    qint64 m_sequenceNumber = 0;
    // Occurrences met so far in this file, by account and sequence number.
    QHash<QString, qint64> m_occurrences;
    AnswerTotals m_totals;
    SqliteStatement m_debit;
    SqliteStatement m_debitResult;
    SqliteStatement m_debitExists;
    SqliteStatement m_answer;
    SqliteStatement m_option;
    SqliteStatement m_openDebit;
    SqliteStatement m_occurrence;
    SqliteStatement m_marked;
};

} // namespace zel
