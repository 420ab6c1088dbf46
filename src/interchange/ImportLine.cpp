/*
 * Cuts the fields of one client line by their fixed positions, straight from bytes the object does
 * not own and which must outlive it. Names and identifications come as text or as UTF-8 for the
 * database; the account is reduced to its digits before formatting.
 */
#include "interchange/ImportLine.h"

#include "app/Suporte.h"
#include "base/Cp1252.h"
#include "interchange/RecordLine.h"

#include <algorithm>

namespace zel {

namespace {

// Upper case letter by letter, keeping a letter whose capital the code page
// lacks (the micro sign) and never changing the length (the sharp s).
QString capitals(QString text)
{
    for (QChar &c : text) {
        const QChar upper = c.toUpper();
        const char16_t u = upper.unicode();
        if (Cp1252::firstUnencodable(QStringView(&u, 1)) < 0)
            c = upper;
    }
    return text;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

QString ImportLine::name() const
{
    return capitals(RecordLine(m_bytes).text(1, 30));
}

QString ImportLine::clientId() const
{
    return RecordLine(m_bytes).text(31, 25);
}

// Of plain ASCII only the small letters have capitals.
QByteArrayView ImportLine::storedName(QByteArray &buffer) const
{
    const QByteArrayView field = RecordLine(m_bytes).field(1, 30);
    // Other letters may take more bytes in UTF-8, so they go through text; plain ASCII keeps its
    // length and is converted byte by byte.
    if (!isAscii(field)) {
        buffer = name().toUtf8();
        return buffer;
    }
    buffer.resize(field.size());
    std::transform(field.begin(), field.end(), buffer.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return buffer;
}

QByteArrayView ImportLine::storedClientId(QByteArray &buffer) const
{
    const QByteArrayView field = RecordLine(m_bytes).field(31, 25);
    // The view points into the line itself here, and buffer is left untouched.
    if (isAscii(field))
        return field;
    buffer = clientId().toUtf8();
    return buffer;
}

QByteArrayView ImportLine::accountField() const
{
    return RecordLine(m_bytes).field(56, 14);
}

QString ImportLine::account() const
{
    char digits[14];
    qsizetype count = 0;
    for (const char c : accountField()) {
        if (c >= '0' && c <= '9')
            digits[count++] = c;
    }
    // A field 0012.345.678-9 leaves 00123456789, of which the last eight, 23456789, go on. With
    // fewer digits std::min takes them all, since last() must not ask for more than there are.
    return Suporte::storedAccount(
        QString::fromLatin1(QByteArrayView(digits, count).last(std::min(count, qsizetype(8)))));
}

} // namespace zel
