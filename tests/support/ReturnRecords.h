#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>
#include <utility>

namespace zel::test {

// A record of 150 characters: `code`, then blanks with the given texts at
// their 1-based positions. It has no line ending.
QByteArray record(char code, std::initializer_list<std::pair<int, QByteArray>> fields);

// The header of a return of automatic debits for the agreement starting "1234".
QByteArray returnHeader(const QByteArray &fileCode = "2", const QByteArray &agreement = "1234",
                        const QByteArray &nsa = "000007");

// The bank's result for the debit `rowId`.
QByteArray returnResult(const QByteArray &rowId, const QByteArray &code = "00", const QByteArray &date = "20240305");

// The records as the lines of a file, each followed by `ending`.
QByteArray lines(const QList<QByteArray> &records, const QByteArray &ending = "\r\n");

// SQL adding company 1, whose agreement 123456 the returns above name.
extern const QString kReturnCompany;

} // namespace zel::test
