/*
 * Splits a device's bytes into lines through a fixed buffer that fill() refills once it is used
 * up. nextPiece() does the scanning and remembers between calls whether a line is still open and
 * whether a line feed may follow; next() builds on it.
 */
#include "interchange/LineReader.h"

#include <QIODevice>

namespace zel {

namespace {

constexpr qsizetype kChunk = 1 << 16;

} // namespace

LineReader::LineReader(QIODevice &device, qsizetype maxLine)
    : m_device(device)
    , m_maxLine(maxLine)
    , m_buffer(kChunk)
{
    m_line.reserve(std::size_t(maxLine));
}

QString LineReader::errorString() const
{
    return m_device.errorString();
}

bool LineReader::fill()
{
    if (m_atEnd)
        return false;
    const qint64 got = m_device.read(m_buffer.data(), qint64(m_buffer.size()));
    if (got < 0)
        m_failed = true;
    if (got <= 0) {
        m_atEnd = true;
        return false;
    }
    m_position = 0;
    m_end = qsizetype(got);
    return true;
}

// The device is ahead by the bytes still in the buffer: at device position 65536 with 65436
// unread, the next line starts at 100. A line feed still due is taken first, or the offset would
// fall between CR and LF.
qint64 LineReader::nextLineOffset()
{
    if (m_skipLineFeed && (m_position < m_end || fill())) {
        m_skipLineFeed = false;
        if (m_buffer[std::size_t(m_position)] == '\n')
            ++m_position;
    }
    return m_device.pos() - qint64(m_end - m_position);
}

bool LineReader::next(QByteArrayView &line)
{
    bool lineEnds = false;
    if (!nextPiece(line, lineEnds))
        return false;
    if (lineEnds)
        return true;
    // An over-long line: its first piece is kept while the rest is skipped.
    m_first.assign(line.data(), std::size_t(line.size()));
    QByteArrayView rest;
    while (!lineEnds) {
        if (!nextPiece(rest, lineEnds))
            return false;
    }
    line = QByteArrayView(m_first.data(), qsizetype(m_first.size()));
    return true;
}

bool LineReader::nextPiece(QByteArrayView &piece, bool &lineEnds)
{
    m_line.clear();
    bool sawAnything = m_midLine;
    for (;;) {
        if (m_position == m_end && !fill())
            break;
        // The LF of a CR LF pair may lie in the next chunk, so it is dropped only here, once there
        // is data to look at.
        if (m_skipLineFeed) {
            m_skipLineFeed = false;
            if (m_buffer[std::size_t(m_position)] == '\n') {
                ++m_position;
                continue;
            }
        }
        const char *data = m_buffer.data();
        // With 4000 bytes held from the previous chunk and a limit of 4096, at most 96 more are
        // taken. A line of exactly 4096 bytes followed by an ending gives a full piece, then an
        // empty last one.
        const qsizetype limit = std::min(m_end, m_position + m_maxLine - qsizetype(m_line.size()));
        qsizetype stop = m_position;
        while (stop < limit && data[stop] != '\n' && data[stop] != '\r')
            ++stop;
        m_line.append(data + m_position, std::size_t(stop - m_position));
        m_position = stop;
        sawAnything = true;
        if (stop == m_end)
            continue;
        lineEnds = stop < limit;
        m_midLine = !lineEnds;
        if (lineEnds) {
            m_skipLineFeed = data[stop] == '\r';
            m_position = stop + 1;
            ++m_lines;
        }
        piece = QByteArrayView(m_line.data(), qsizetype(m_line.size()));
        return true;
    }
    // Data that stops without a line ending still gives its last line, but a read error discards
    // the part gathered.
    if (!sawAnything || m_failed)
        return false;
    ++m_lines;
    m_midLine = false;
    lineEnds = true;
    piece = QByteArrayView(m_line.data(), qsizetype(m_line.size()));
    return true;
}

} // namespace zel
