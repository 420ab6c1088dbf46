#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text of command-line arguments and file names as the system holds them:
// bytes that are UTF-8 as a rule, but need not be (a name written by a system
// of another code page keeps a Latin-1 "ç" as the single byte 0xE7). Each
// byte outside a valid UTF-8 sequence becomes the lone surrogate U+DC80 to
// U+DCFF of its value, so that the bytes come back unchanged.
namespace zel::ArgumentText {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

// True when the text holds no byte kept apart: its bytes are UTF-8.
bool isUtf8(QStringView text);

// The text with each byte kept apart read as a Windows-1252 character: the
// name a person would read.
QString readable(QStringView text);

} // namespace zel::ArgumentText
