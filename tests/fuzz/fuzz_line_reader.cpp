// The line reader and the record fields on any bytes. Whether the device hands
// the bytes over whole or a few at a time, the lines are the bytes between the
// endings (CR LF, LF or CR), cut at the reader's limit; the pieces of a line
// join into the whole line; the text scan counts the same lines and finds a
// byte that is not text exactly when there is one; every field of every record
// can be read.
#include "FuzzSupport.h"
#include "TrickleDevice.h"

#include "base/Cp1252.h"
#include "interchange/LineReader.h"
#include "interchange/RecordFields.h"
#include "interchange/RecordLine.h"
#include "interchange/TextFileScan.h"

#include <QBuffer>
#include <QList>
#include <cstdint>

using namespace zel;

namespace {

// The lines the bytes hold, with no reader: no line follows a final ending.
QList<QByteArray> linesOf(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines.append(line);
        line.clear();
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

void readEveryField(QByteArrayView bytes)
{
    (void)records::parse(bytes);
    const RecordLine line(bytes);
    for (const records::Field field :
         {records::header::sequenceNumber, records::debit::companyUse, records::debit::amount,
          records::option::movement, records::trailer::total, records::report::recordCount}) {
        (void)line.number(field);
        fuzz::require(line.text(field).size() == line.field(field).size(), "one character per byte");
    }
    (void)line.date(records::debit::date.start);
    (void)line.account();
}

void checkLines(QByteArrayView bytes, qsizetype maxLine, qint64 step)
{
    const QList<QByteArray> expected = linesOf(bytes);

    fuzz::TrickleDevice trickle(bytes, step);
    LineReader reader(trickle, maxLine);
    QByteArrayView line;
    qsizetype count = 0;
    while (reader.next(line)) {
        fuzz::require(count < expected.size(), "no more lines than the bytes hold");
        fuzz::require(line == QByteArrayView(expected[count]).first(std::min(maxLine, expected[count].size())),
                      "a line is its bytes up to the limit");
        readEveryField(line);
        ++count;
    }
    fuzz::require(count == expected.size() && reader.lineNumber() == count && !reader.failed(), "every line is read");

    QBuffer buffer;
    buffer.setData(bytes.toByteArray());
    buffer.open(QIODevice::ReadOnly);
    LineReader pieces(buffer, maxLine);
    QByteArrayView piece;
    bool lineEnds = false;
    QByteArray joined;
    count = 0;
    while (pieces.nextPiece(piece, lineEnds)) {
        fuzz::require(piece.size() <= maxLine, "a piece is no longer than the limit");
        joined += piece;
        if (lineEnds) {
            fuzz::require(count < expected.size() && joined == expected[count], "the pieces of a line join into it");
            joined.clear();
            ++count;
        }
    }
    fuzz::require(count == expected.size(), "every line ends");

    buffer.seek(0);
    const TextFileScan scan = TextFileScan::of(buffer);
    fuzz::require(scan.lines == expected.size(), "the scan counts the lines");
    fuzz::require((scan.firstNonTextLine != 0) == !Cp1252::isText(bytes), "the scan finds a byte that is not text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The limit and the read size follow from the input's size, so that the
    // bytes themselves stay the lines of the seeds.
    const qsizetype maxLine = size % 3 == 0 ? LineReader::kMaxLine : qsizetype(1 + size % 151);
    const qint64 step = qint64(1 + size % 61);
    checkLines(bytes, maxLine, step);
    return 0;
}
