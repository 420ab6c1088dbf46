/*
 * Lays fields one after another into a fixed buffer and hands out the line once it is exactly
 * full. A field's position is just the sum of the widths before it, so calls must follow the order
 * of the record's fields. Methods that take a value check it before they append, because refuse()
 * works out the positions in its message from m_size. The UTF-8 overloads handle plain bytes
 * directly and pass the rest to the QStringView overloads, which hold the error texts.
 */
#include "interchange/RecordBuilder.h"

#include "base/Cp1252.h"
#include "interchange/LayoutError.h"

#include <algorithm>

namespace zel {

namespace {

bool isDigit(QChar c)
{
    // Only ASCII digits count. QChar::isDigit() would also accept digits of other scripts, which
    // do not survive the cast to char in digits().
    return c >= u'0' && c <= u'9';
}

bool isDigitByte(char c)
{
    return c >= '0' && c <= '9';
}

// The characters that go into a record as their own byte.
bool isPlainAscii(char c)
{
    return c >= 0x20 && c < 0x7F;
}

// Line breaks and other control characters would break the file's lines.
bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString quoted(QStringView value)
{
    return u'"' + value.toString() + u'"';
}

QString doesNotFit(const QString &value, int width)
{
    return value
        + (width == 1 ? QStringLiteral(" não cabe em 1 dígito.")
                      : QStringLiteral(" não cabe em %1 dígitos.").arg(width));
}

} // namespace

RecordBuilder::RecordBuilder(char code)
    : m_code(code)
{
    append(code);
}

RecordBuilder &RecordBuilder::text(const char *field, int width, QStringView value)
{
    if (value.size() > width) {
        refuse(field, width,
               quoted(value) + QStringLiteral(" tem %1 caracteres; o campo comporta %2.").arg(value.size()).arg(width));
    }
    // This comes before the ASCII branch, which would let a tab or CR through, both being below
    // 0x80.
    const auto control = std::find_if(value.begin(), value.end(), isControl);
    if (control != value.end()) {
        refuse(field, width,
               QStringLiteral("o caractere de código %1 não pode ir num registro.").arg(control->unicode()));
    }
    if (std::all_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (const QChar c : value)
            append(char(c.unicode()));
    } else {
        const std::optional<QByteArray> bytes = Cp1252::encode(value);
        if (!bytes) {
            const qsizetype bad = Cp1252::firstUnencodable(value);
            // A character stored as a surrogate pair takes two units; both are quoted so that the
            // message shows it whole.
            const QStringView character = value.mid(bad, value[bad].isHighSurrogate() ? 2 : 1);
            refuse(field, width,
                   QStringLiteral("o caractere ") + quoted(character)
                       + QStringLiteral(" não existe na página de código Windows-1252."));
        }
        append(*bytes);
    }
    // Windows-1252 has one byte per character, so value.size() is also the number of bytes just
    // appended: "ação" in a field of 6 gives 4 bytes and 2 blanks.
    append(width - value.size(), ' ');
    return *this;
}

// Plain ASCII that fits goes in as it is; anything else is checked as text.
RecordBuilder &RecordBuilder::text(const char *field, int width, QByteArrayView utf8)
{
    // Too many bytes does not yet mean too many characters: "é" is two bytes in UTF-8 but fits a
    // field of width 1. Such a value is decoded and measured again.
    if (utf8.size() > width || !std::all_of(utf8.begin(), utf8.end(), isPlainAscii))
        return text(field, width, QString::fromUtf8(utf8));
    append(utf8);
    append(width - utf8.size(), ' ');
    return *this;
}

RecordBuilder &RecordBuilder::blanks(int width)
{
    append(width, ' ');
    return *this;
}

RecordBuilder &RecordBuilder::number(const char *field, int width, qint64 value)
{
    // appendNumber() needs a non-negative value: the remainder of a negative one would give
    // characters below '0'.
    if (value < 0) {
        refuse(field, width,
               QString::number(value) + QStringLiteral(" é negativo; o campo só comporta números sem sinal."));
    }
    // On false nothing has been appended, so refuse() still names the field's own positions.
    if (!appendNumber(width, value))
        refuse(field, width, doesNotFit(QString::number(value), width));
    return *this;
}

RecordBuilder &RecordBuilder::amount(const char *field, int width, std::optional<Centavos> value)
{
    // refuse() does not return, so the dereference below is reached only with a value.
    if (!value)
        refuse(field, width, QStringLiteral("não é um valor."));
    return number(field, width, value->value());
}

RecordBuilder &RecordBuilder::digits(const char *field, int width, QStringView value)
{
    // The test for empty is needed because all_of is true for an empty range, and the field would
    // then be filled with zeros.
    if (value.isEmpty() || !std::all_of(value.begin(), value.end(), isDigit))
        refuse(field, width, quoted(value) + QStringLiteral(" não é um número."));
    // Leading zeros count towards the width: "007" is refused in a field of 2.
    if (value.size() > width) {
        refuse(field, width, doesNotFit(value.toString(), width));
    }
    append(width - value.size(), '0');
    for (const QChar c : value)
        append(char(c.unicode()));
    return *this;
}

// Digits that fit go in as they are; anything else is checked as text.
RecordBuilder &RecordBuilder::digits(const char *field, int width, QByteArrayView utf8)
{
    if (utf8.isEmpty() || utf8.size() > width || !std::all_of(utf8.begin(), utf8.end(), isDigitByte))
        return digits(field, width, QString::fromUtf8(utf8));
    append(width - utf8.size(), '0');
    append(utf8);
    return *this;
}

RecordBuilder &RecordBuilder::date(const char *field, const QDate &value)
{
    int year = 0, month = 0, day = 0;
    value.getDate(&year, &month, &day);
    // The year range keeps the first part at four digits without zero filling, and it is why the
    // results of appendNumber() below need no check.
    if (!value.isValid() || year < 1000 || year > 9999)
        refuse(field, 8, QStringLiteral("não é uma data válida."));
    appendNumber(4, year);
    appendNumber(2, month);
    appendNumber(2, day);
    return *this;
}

bool RecordBuilder::appendNumber(int width, qint64 value)
{
    // The largest qint64 has 19 digits, so the array holds any value.
    char digits[20];
    int length = 0;
    // Digits come out lowest first and are written back in reverse: 305 is collected as 5, 0, 3
    // and at width 5 becomes "00305". The test at the end of the loop gives zero its one digit.
    do {
        digits[length++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (length > width)
        return false;
    append(width - length, '0');
    while (length > 0)
        append(digits[--length]);
    return true;
}

void RecordBuilder::append(qsizetype count, char c)
{
    // Bytes that would pass position 150 are not written, but m_size still grows, so finished()
    // can tell that the record is too long. A negative count adds nothing.
    if (count > 0 && m_size + count <= kWidth)
        std::fill_n(m_bytes.begin() + m_size, count, c);
    m_size += std::max(count, qsizetype(0));
}

void RecordBuilder::append(QByteArrayView bytes)
{
    if (m_size + bytes.size() <= kWidth)
        std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + m_size);
    m_size += bytes.size();
}

QByteArrayView RecordBuilder::finished()
{
    if (m_size != kWidth) {
        throw LayoutError(QStringLiteral("Registro %1: %2 caracteres em vez de %3.")
                              .arg(QLatin1Char(m_code))
                              .arg(m_size)
                              .arg(kWidth));
    }
    // The CR LF goes into the two extra bytes of the buffer without changing m_size, so a second
    // call gives the same line.
    m_bytes[kWidth] = '\r';
    m_bytes[kWidth + 1] = '\n';
    return QByteArrayView(m_bytes.data(), kWidth + 2);
}

void RecordBuilder::refuse(const char *field, int width, const QString &why) const
{
    // Positions are 1-based: with 44 bytes already in place, a field of width 8 is reported as 45
    // to 52.
    const qsizetype first = m_size + 1;
    const QString positions = width == 1 ? QStringLiteral("posição %1").arg(first)
                                         : QStringLiteral("posições %1 a %2").arg(first).arg(first + width - 1);
    throw LayoutError(QStringLiteral("Registro %1, campo %2 (%3): %4")
                          .arg(QString(QLatin1Char(m_code)), QString::fromUtf8(field), positions, why));
}

} // namespace zel
