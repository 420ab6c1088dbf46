#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace zel {

class RecordLine;

// Applies the records of one return to the debits and clients, with its
// statements prepared once. Throws SqlError; the caller owns the transaction.
class ReturnWriter {
public:
    ReturnWriter(const QSqlDatabase &db, QString fileName);

    void apply(const RecordLine &line);

private:
    void header(const RecordLine &line);
    void debitResult(const RecordLine &line);
    void clientOption(const RecordLine &line);
    void clientOccurrence(const RecordLine &line);

    QString m_fileName;
    qint64 m_sequenceNumber = 0;
    QSqlQuery m_debit;
    QSqlQuery m_option;
    QSqlQuery m_occurrence;
};

} // namespace zel
