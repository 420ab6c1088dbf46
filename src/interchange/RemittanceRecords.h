#pragma once

#include "base/Centavos.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// The records of a remittance file, each as its 150 bytes and CR LF. A value
// that cannot fit its field throws LayoutError.
namespace zel::RemittanceRecords {

// One debit of a lot, as it goes into its E record.
struct Debit {
    QString clientId; // the client's identification at the company; may be empty
    QString account;  // as stored, with dots
    QDate dueDate;
    std::optional<Centavos> amount; // nothing when the stored value is no amount
    qint64 rowId = 0;               // RM_Id, brought back by the return
    std::optional<QString> cpfCnpj; // nothing when null
    QString movement;               // "0" normal debit, "1" cancellation
};

// One debit as the lot's rows hold it, its texts in the database's UTF-8;
// null texts are empty.
struct StoredDebit {
    QByteArrayView clientId;
    QByteArrayView account;
    QDate dueDate;
    std::optional<Centavos> amount;
    qint64 rowId = 0;
    std::optional<QByteArrayView> cpfCnpj;
    QByteArrayView movement;
};

// Receives the bytes of one record, valid during the call.
using RecordSink = std::function<void(QByteArrayView)>;

// Header A of a remittance: the agreement's digits, the company name without
// accents on capitals, the generation date and the lot number as NSA.
QByteArray header(const QString &agreement, const QString &companyName, const QDate &generated, qint64 lot);

// Debit record E.
QByteArray debit(const Debit &debit);
// The same for a stored debit, built on the stack and handed to `sink`.
void debit(const StoredDebit &debit, const RecordSink &sink);

// Trailer Z: the records of the file, header and trailer included, and the
// sum of the debits.
QByteArray trailer(qint64 records, Centavos total);

} // namespace zel::RemittanceRecords
