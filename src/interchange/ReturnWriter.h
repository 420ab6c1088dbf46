#pragma once

#include "database/SqliteStatement.h"

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace zel {

class RecordLine;

// Applies the records of one return of a company to its debits and to the
// clients, with its statements prepared once. Applying the same file again
// changes nothing. Throws SqlError; the caller owns the transaction.
class ReturnWriter {
public:
    ReturnWriter(const QSqlDatabase &db, const QString &fileName, int company);

    void apply(const RecordLine &line);

private:
    void header(const RecordLine &line);
    void debitResult(const RecordLine &line);
    void clientOption(const RecordLine &line);
    void clientOccurrence(const RecordLine &line);

    QByteArray m_fileName;
    int m_company;
    qint64 m_sequenceNumber = 0;
    // Occurrences met so far in this file, by account and sequence number.
    QHash<QString, qint64> m_occurrences;
    SqliteStatement m_debit;
    SqliteStatement m_option;
    SqliteStatement m_occurrence;
    SqliteStatement m_marked;
};

} // namespace zel
