#include "batch/ArgumentText.h"

#include "base/Cp1252.h"

#include <algorithm>
#include <iterator>

namespace zel::ArgumentText {

namespace {

constexpr char16_t kKeptByte = 0xDC00;

struct Sequence {
    qsizetype length = 0; // 0: no valid UTF-8 sequence starts here
    char32_t character = 0;
};

// The lead bytes of the sequences of two, three and four bytes.
struct Lead {
    unsigned char mask;
    unsigned char value;
    qsizetype length;
    char32_t least; // smaller values in this length are overlong forms
};
constexpr Lead kLeads[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

Sequence sequenceAt(QByteArrayView bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return {1, lead};
    const Lead *kind = std::find_if(std::begin(kLeads), std::end(kLeads),
                                    [lead](const Lead &l) { return (lead & l.mask) == l.value; });
    if (kind == std::end(kLeads))
        return {};
    const qsizetype length = kind->length;
    char32_t character = lead & char32_t(~kind->mask & 0xFF);
    if (at + length > bytes.size())
        return {};
    for (qsizetype i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return {};
        character = (character << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters.
    if (character < kind->least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return {};
    return {length, character};
}

// The byte a character of `text` keeps apart, or -1 when it is an ordinary
// character (a low surrogate right after a high one is half of a pair).
int keptByteAt(QStringView text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    if (c < kKeptByte + 0x80 || c > kKeptByte + 0xFF)
        return -1;
    if (at > 0 && text[at - 1].isHighSurrogate())
        return -1;
    return c - kKeptByte;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const Sequence sequence = sequenceAt(bytes, at);
        if (sequence.length == 0) {
            text.append(QChar(char16_t(kKeptByte + static_cast<unsigned char>(bytes[at]))));
            ++at;
        } else {
            const char32_t character[] = {sequence.character};
            text.append(QString::fromUcs4(character, 1));
            at += sequence.length;
        }
    }
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const int kept = keptByteAt(text, at);
        if (kept < 0)
            continue;
        bytes.append(text.sliced(runStart, at - runStart).toUtf8());
        bytes.append(char(kept));
        runStart = at + 1;
    }
    bytes.append(text.sliced(runStart).toUtf8());
    return bytes;
}

bool isUtf8(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (keptByteAt(text, at) >= 0)
            return false;
    }
    return true;
}

QString readable(QStringView text)
{
    QString result = text.toString();
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (const int kept = keptByteAt(text, at); kept >= 0)
            result[at] = Cp1252::decode(QByteArray(1, char(kept))).front();
    }
    return result;
}

} // namespace zel::ArgumentText
