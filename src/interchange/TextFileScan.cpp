/*
 * Reads a device once, piece by piece, noting the first line that is not Windows-1252 text and
 * whether the first piece with bytes beyond ASCII reads as UTF-8.
 */
#include "interchange/TextFileScan.h"

#include "base/Cp1252.h"
#include "interchange/LineReader.h"

#include <QIODevice>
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
    // The decoding runs when its result is converted to text above, so hasError() must be asked
    // after that.
    return !text.isEmpty() && !decoder.hasError();
}

} // namespace

TextFileScan TextFileScan::of(QIODevice &device)
{
    TextFileScan scan;
    LineReader reader(device);
    QByteArrayView piece;
    bool lineEnds = false;
    bool beyondAsciiSeen = false;
    while (reader.nextPiece(piece, lineEnds)) {
        const qint64 line = reader.lineNumber() + (lineEnds ? 0 : 1);
        if (scan.firstNonTextLine == 0 && !Cp1252::isText(piece))
            scan.firstNonTextLine = line;
        if (!beyondAsciiSeen && !isAscii(piece)) {
            beyondAsciiSeen = true;
            if (readsAsUtf8(piece))
                scan.utf8Line = line;
        }
    }
    scan.lines = reader.lineNumber();
    scan.readFailed = reader.failed();
    return scan;
}

} // namespace zel
