#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace zel::fuzz {

// A device that hands out its bytes at most `step` at a time, so that line
// endings fall across the reader's fills.
class TrickleDevice final : public QIODevice {
public:
    TrickleDevice(QByteArrayView bytes, qint64 step)
        : m_bytes(bytes)
        , m_step(step)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min({maxSize, m_step, qint64(m_bytes.size()) - m_position});
        if (count > 0) {
            std::memcpy(data, m_bytes.data() + m_position, std::size_t(count));
            m_position += count;
        }
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArrayView m_bytes;
    qint64 m_step;
    qint64 m_position = 0;
};

} // namespace zel::fuzz
