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

bool LineReader::next(QByteArrayView &line)
{
    m_line.clear();
    bool sawAnything = false;
    for (;;) {
        if (m_position == m_end && !fill())
            break;
        if (m_skipLineFeed) {
            m_skipLineFeed = false;
            if (m_buffer[std::size_t(m_position)] == '\n') {
                ++m_position;
                continue;
            }
        }
        const char *data = m_buffer.data();
        qsizetype stop = m_position;
        while (stop < m_end && data[stop] != '\n' && data[stop] != '\r')
            ++stop;
        const qsizetype room = m_maxLine - qsizetype(m_line.size());
        m_line.append(data + m_position, std::size_t(std::min(room, stop - m_position)));
        sawAnything = true;
        if (stop == m_end) {
            m_position = m_end;
            continue;
        }
        m_skipLineFeed = data[stop] == '\r';
        m_position = stop + 1;
        ++m_lines;
        line = QByteArrayView(m_line.data(), qsizetype(m_line.size()));
        return true;
    }
    if (!sawAnything || m_failed)
        return false;
    ++m_lines;
    line = QByteArrayView(m_line.data(), qsizetype(m_line.size()));
    return true;
}

} // namespace zel
