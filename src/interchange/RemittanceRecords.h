#pragma once

#include "interchange/Centavos.h"

#include <QByteArray>
#include <QDate>
#include <QString>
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

// Header A of a remittance: the agreement's digits, the company name without
// accents on capitals, the generation date and the lot number as NSA.
QByteArray header(const QString &agreement, const QString &companyName, const QDate &generated, qint64 lot);

// Debit record E.
QByteArray debit(const Debit &debit);

// Trailer Z: the records of the file, header and trailer included, and the
// sum of the debits.
QByteArray trailer(qint64 records, Centavos total);

} // namespace zel::RemittanceRecords
