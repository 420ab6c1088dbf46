/*
 * Cuts fields out of one line by position and reads them as text, number, date or account. The
 * readers go through field(), which clips at the end of the line, so they need no length checks of
 * their own. No bytes are copied into the object, so the line's bytes must outlive it.
 */
#include "interchange/RecordLine.h"

#include "app/Suporte.h"
#include "base/Cp1252.h"
#include "interchange/FileDates.h"

#include <algorithm>
#include <limits>

namespace zel {

QByteArrayView RecordLine::field(qsizetype start, qsizetype width) const
{
    const qsizetype from = start - 1;
    // sliced() must not start past the end. Within the line the width is clipped: position 38,
    // width 8, of a 40-byte line gives 3 bytes.
    if (from >= m_bytes.size())
        return {};
    return m_bytes.sliced(from, std::min(width, m_bytes.size() - from));
}

QString RecordLine::text(qsizetype start, qsizetype width) const
{
    return Cp1252::decode(field(start, width));
}

QByteArrayView RecordLine::storedText(qsizetype start, qsizetype width, QByteArray &buffer) const
{
    const QByteArrayView bytes = field(start, width);
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return bytes;
    buffer = Cp1252::decode(bytes).toUtf8();
    return buffer;
}

std::optional<qint64> RecordLine::number(qsizetype start, qsizetype width) const
{
    return digitsValue(field(start, width));
}

QString RecordLine::date(qsizetype start) const
{
    const QString field = text(start, 8);
    return FileDates::dateOfField(field).isValid() ? FileDates::fromField(field) : QString();
}

QString RecordLine::account() const
{
    const QByteArrayView first = field(33, 1);
    // A blank or "0" at position 33, or a line that ends before it, means seven digits.
    const bool eightDigits = !first.isEmpty() && static_cast<unsigned char>(first.front()) > '0';
    return Suporte::Formata_Conta(eightDigits ? text(33, 8) : text(34, 7));
}

std::optional<qint64> digitsValue(QByteArrayView text)
{
    const QByteArrayView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    // Checked before each step, this leaves room for value * 10 + 9, so the multiplication cannot
    // overflow.
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 10 - 9;
    for (const char c : trimmed) {
        if (c < '0' || c > '9' || value > limit)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace zel
