#pragma once

#include "base/Centavos.h"
#include "base/Digits.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <optional>

namespace zel {

// Builds one fixed-width interchange record, field after field, as the bytes
// of the file: Windows-1252, 150 bytes, then CR LF. Text fields are
// left-aligned and filled with blanks, number fields right-aligned and filled
// with zeros. A value that does not fit its field throws LayoutError naming
// the record, the field and its positions; a record is never written at
// another width. The record is built in a buffer of the builder's own,
// without a string per field.
class RecordBuilder {
public:
    static constexpr int kWidth = 150;

    explicit RecordBuilder(char code);

    // An X field: `value` followed by blanks.
    RecordBuilder &text(const char *field, int width, QStringView value);
    // The same from UTF-8 bytes, such as a text column of the database.
    RecordBuilder &text(const char *field, int width, QByteArrayView utf8);
    // An X field of blanks only.
    RecordBuilder &blanks(int width);
    // An N field from a number that may not be negative.
    RecordBuilder &number(const char *field, int width, qint64 value);
    // An N field of centavos; a missing amount is refused.
    RecordBuilder &amount(const char *field, int width, std::optional<Centavos> value);
    // An N field from a text that must be one or more digits.
    RecordBuilder &digits(const char *field, int width, QStringView value);
    // The same from UTF-8 bytes.
    RecordBuilder &digits(const char *field, int width, QByteArrayView utf8);

    // An N field of eight digits yyyymmdd; an invalid date is refused.
    RecordBuilder &date(const char *field, const QDate &value);

    // The finished line with its CR LF, valid as long as the builder.
    QByteArrayView finished();
    // The same as a byte array of its own.
    QByteArray line() { return finished().toByteArray(); }

private:
    // Appends a non-negative number zero-filled to `width`; false when it is wider.
    bool appendNumber(int width, qint64 value);
    void append(char c) { append(1, c); }
    void append(qsizetype count, char c);
    void append(QByteArrayView bytes);
    [[noreturn]] void refuse(const char *field, int width, const QString &why) const;

    char m_code;
    std::array<char, kWidth + 2> m_bytes;
    // May pass the buffer's end: finished() then refuses the line.
    qsizetype m_size = 0;
};

} // namespace zel
