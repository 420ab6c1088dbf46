#pragma once

#include "interchange/RecordFields.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zel {

// One line of an interchange file, cut by fixed positions (1-based,
// inclusive). Positions beyond the end of a short line are empty.
class RecordLine {
public:
    explicit RecordLine(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    // The record code: the first character, or 0 for an empty line.
    char code() const { return m_bytes.isEmpty() ? '\0' : m_bytes.front(); }
    // The bytes of positions start .. start + width - 1 that the line holds.
    QByteArrayView field(qsizetype start, qsizetype width) const;
    // The same positions as text of the Windows-1252 code page.
    QString text(qsizetype start, qsizetype width) const;
    // The same positions as the database's UTF-8: plain ASCII as it stands,
    // any other text decoded into `buffer`. Valid while the line and `buffer` are.
    QByteArrayView storedText(qsizetype start, qsizetype width, QByteArray &buffer) const;
    QByteArrayView storedText(records::Field f, QByteArray &buffer) const
    {
        return storedText(f.start, f.width, buffer);
    }
    QByteArrayView field(records::Field f) const { return field(f.start, f.width); }
    QString text(records::Field f) const { return text(f.start, f.width); }
    std::optional<qint64> number(records::Field f) const { return number(f.start, f.width); }
    // The field read as a whole number when it holds only digits (after
    // leading and trailing blanks are removed); nothing otherwise.
    std::optional<qint64> number(qsizetype start, qsizetype width) const;
    // An eight-character yyyymmdd field as dd/mm/yyyy; empty when the field
    // names no real day.
    QString date(qsizetype start) const;
    // The current account of a B or C record, formatted with dots as accounts
    // are stored: positions 33-40 when position 33 is above "0", else 34-40.
    QString account() const;

private:
    QByteArrayView m_bytes;
};

// Whole number of a text made only of digits (blanks around it allowed);
// nothing for an empty text, any other character, or a value that overflows.
std::optional<qint64> digitsValue(QByteArrayView text);

} // namespace zel
