#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>
#include <vector>

class QIODevice;

namespace zel {

// Reads text lines from a device with bounded memory. A line ends with CR LF,
// LF alone or CR alone; the ending is not part of the line. A line longer than
// the limit comes in pieces of at most `maxLine` bytes, so a file without any
// line ending never fills the memory: `next` keeps the first piece and skips
// the rest, `nextPiece` gives them all.
class LineReader {
public:
    static constexpr qsizetype kMaxLine = 4096;

    explicit LineReader(QIODevice &device, qsizetype maxLine = kMaxLine);

    // The next line, valid until the following call; false at the end of the
    // data or on a read error.
    bool next(QByteArrayView &line);
    // The next piece of a line, valid until the following call; `lineEnds` is
    // false when the line goes on in the next piece. False as for `next`.
    bool nextPiece(QByteArrayView &piece, bool &lineEnds);
    // True when the device reported a read error.
    bool failed() const { return m_failed; }
    QString errorString() const;
    // Number of lines read so far; a line given only in part counts once its
    // last piece is read.
    qint64 lineNumber() const { return m_lines; }
    // Where, in the device, the line after the last one read starts (past
    // the whole line ending), so that a reader of the device seeked there
    // reads on from that line. Asked between lines.
    qint64 nextLineOffset();

private:
    bool fill();

    QIODevice &m_device;
    qsizetype m_maxLine;
    std::vector<char> m_buffer;
    qsizetype m_position = 0;
    qsizetype m_end = 0;
    std::string m_line;
    std::string m_first;
    bool m_skipLineFeed = false;
    bool m_midLine = false;
    bool m_atEnd = false;
    bool m_failed = false;
    qint64 m_lines = 0;
};

} // namespace zel
