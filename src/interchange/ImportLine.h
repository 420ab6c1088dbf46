#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zel {

// One line of a client import file: name in positions 1-30, the client's
// identification at the company in 31-55, the account in 56-69. Positions
// beyond the end of a short line are empty.
class ImportLine {
public:
    explicit ImportLine(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    // Positions 1-30 in capitals, trailing blanks kept.
    QString name() const;
    // Positions 31-55 as they stand.
    QString clientId() const;
    // The same two as the database's UTF-8, valid while the line and
    // `buffer` are: a field of plain ASCII, as client files hold, is cut
    // without a string of its own.
    QByteArrayView storedName(QByteArray &buffer) const;
    QByteArrayView storedClientId(QByteArray &buffer) const;
    // The bytes of positions 56-69 as they stand, for the import log.
    QByteArrayView accountField() const;
    // The account formatted with dots: the last eight digits of positions
    // 56-69, or the last seven when the eight begin with "0".
    QString account() const;

private:
    QByteArrayView m_bytes;
};

} // namespace zel
