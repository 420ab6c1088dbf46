#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace zel {

class RecordLine;

// Applies the records of one return of a company to its debits and to the
// clients, with its statements prepared once. Applying the same file again
// changes nothing. Throws SqlError; the caller owns the transaction.
class ReturnWriter {
public:
    ReturnWriter(const QSqlDatabase &db, QString fileName, int company);

    void apply(const RecordLine &line);

private:
    void header(const RecordLine &line);
    void debitResult(const RecordLine &line);
    void clientOption(const RecordLine &line);
    void clientOccurrence(const RecordLine &line);

    QString m_fileName;
    int m_company;
    qint64 m_sequenceNumber = 0;
    // Occurrences met so far in this file, by account and sequence number.
    QHash<QString, qint64> m_occurrences;
    QSqlQuery m_debit;
    QSqlQuery m_option;
    QSqlQuery m_occurrence;
    QSqlQuery m_marked;
};

} // namespace zel
