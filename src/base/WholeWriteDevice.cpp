/*
 * Passes each block to the target file and reports its full size or -1, never a short count.
 */
#include "base/WholeWriteDevice.h"

#include "base/Files.h"

namespace zel {

WholeWriteDevice::WholeWriteDevice(QFileDevice &target)
    : m_target(target)
{
    // Unbuffered, so that each write reaches writeData directly and its failure returns to the
    // writer.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 WholeWriteDevice::readData(char *, qint64)
{
    return -1;
}

qint64 WholeWriteDevice::writeData(const char *data, qint64 size)
{
    if (!files::writeAll(m_target, QByteArrayView(data, size))) {
        if (m_failure.isEmpty())
            m_failure =
                m_target.error() == QFileDevice::ResourceError ? QStringLiteral("disco cheio") : m_target.errorString();
        return -1;
    }
    return size;
}

} // namespace zel
