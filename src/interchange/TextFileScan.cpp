#include "interchange/TextFileScan.h"

#include "base/Cp1252.h"
#include "interchange/LineReader.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace zel {

namespace {

bool isAscii(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool readsAsUtf8(QByteArrayView line)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(line);
    return !text.isEmpty() && !decoder.hasError();
}

} // namespace

TextFileScan TextFileScan::of(const QString &path)
{
    TextFileScan scan;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        scan.readError = file.errorString();
        return scan;
    }
    LineReader reader(file);
    QByteArrayView line;
    bool beyondAsciiSeen = false;
    while (reader.next(line)) {
        if (scan.firstNonTextLine == 0 && !Cp1252::isText(line))
            scan.firstNonTextLine = reader.lineNumber();
        if (!beyondAsciiSeen && !isAscii(line)) {
            beyondAsciiSeen = true;
            if (readsAsUtf8(line))
                scan.utf8Line = reader.lineNumber();
        }
    }
    scan.lines = reader.lineNumber();
    if (reader.failed())
        scan.readError = reader.errorString();
    return scan;
}

} // namespace zel
