#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The Windows-1252 code page of every interchange file, with a table of our
// own so that the program behaves the same with or without ICU.
namespace zel::Cp1252 {

// The bytes of `text`, or nothing when a character is not in the code page.
std::optional<QByteArray> encode(QStringView text);

// Index of the first character the code page cannot hold, or -1.
qsizetype firstUnencodable(QStringView text);

// Every byte becomes one character; the five bytes the code page leaves
// undefined become the control characters of the same value.
QString decode(QByteArrayView bytes);

// False when the bytes hold a NUL or a byte the code page leaves undefined.
bool isText(QByteArrayView bytes);

} // namespace zel::Cp1252
