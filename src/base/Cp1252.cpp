/*
 * Translates between UTF-16 text and Windows-1252 bytes, one character to one byte. Outside 0x80
 * to 0x9F both have the same value; inside it kHigh decides, read by index to decode and searched
 * to encode.
 */
#include "base/Cp1252.h"

#include <array>

namespace zel::Cp1252 {

namespace {

// Characters of bytes 0x80 to 0x9F; 0 marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of a character, or -1 when the code page has none.
int byteOf(char16_t c)
{
    // The control characters U+0080 to U+009F are left out here and are not in the table, so what
    // decode makes of an undefined byte cannot be encoded again.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] != 0 && kHigh[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteOf(text[i].unicode());
        if (b < 0)
            return std::nullopt;
        // Halves of surrogate pairs have no byte, so a character outside the 16-bit range has
        // already ended the loop.
        bytes[i] = char(b);
    }
    return bytes;
}

qsizetype firstUnencodable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (byteOf(text[i].unicode()) < 0)
            return i;
    }
    return -1;
}

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Byte 0x80 takes entry 0, the euro sign; byte 0x81 finds 0 and stays U+0081.
        const char16_t high = (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : 0;
        out[i] = QChar(high ? high : char16_t(b));
    }
    return text;
}

bool isText(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b == 0 || (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] == 0))
            return false;
    }
    return true;
}

} // namespace zel::Cp1252
