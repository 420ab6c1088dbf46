#pragma once

#include "base/Digits.h"
#include "interchange/Centavos.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace zel {

// Builds one fixed-width interchange record, field after field, as the bytes
// of the file: Windows-1252, 150 bytes, then CR LF. Text fields are
// left-aligned and filled with blanks, number fields right-aligned and filled
// with zeros. A value that does not fit its field throws LayoutError naming
// the record, the field and its positions; a record is never written at
// another width.
class RecordBuilder {
public:
    static constexpr int kWidth = 150;

    explicit RecordBuilder(char code);

    // An X field: `value` followed by blanks.
    RecordBuilder &text(const char *field, int width, QStringView value);
    // An X field of blanks only.
    RecordBuilder &blanks(int width);
    // An N field from a number that may not be negative.
    RecordBuilder &number(const char *field, int width, qint64 value);
    // An N field of centavos; a missing amount is refused.
    RecordBuilder &amount(const char *field, int width, std::optional<Centavos> value);
    // An N field from a text that must be one or more digits.
    RecordBuilder &digits(const char *field, int width, QStringView value);

    // An N field of eight digits yyyymmdd; an invalid date is refused.
    RecordBuilder &date(const char *field, const QDate &value);

    // The finished line with its CR LF; the builder is spent.
    QByteArray line();

private:
    // Appends a non-negative number zero-filled to `width`; false when it is wider.
    bool appendNumber(int width, qint64 value);
    [[noreturn]] void refuse(const char *field, int width, const QString &why) const;

    char m_code;
    QByteArray m_bytes;
};

} // namespace zel
