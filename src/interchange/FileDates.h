#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// Dates as the database and the screens keep them (dd/mm/yyyy) and as the
// interchange files carry them (yyyymmdd).
namespace zel::FileDates {

// The date a stored "dd/mm/yyyy" names (day and month may have one digit);
// an invalid QDate when the text names no date.
QDate fromStored(QStringView ddmmyyyy);
// The same for the bytes of a text column.
QDate fromStored(QByteArrayView ddmmyyyy);

// The eight digits yyyymmdd of a date.
QString toField(const QDate &date);

// A file's eight-digit yyyymmdd field as dd/mm/yyyy, cut by position and not
// checked: "20240131" gives "31/01/2024".
QString fromField(QStringView yyyymmdd);

// The date a file's yyyymmdd field names; an invalid QDate when it is not
// eight digits of a real day ("20301340").
QDate dateOfField(QStringView yyyymmdd);
QDate dateOfField(QByteArrayView yyyymmdd);

} // namespace zel::FileDates
