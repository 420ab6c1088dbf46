/*
 * Feeds fuzz input to the program's LineReader through an in-memory device, and aborts the process
 * when a property does not hold.
 */
#include "FuzzSupport.h"

#include "interchange/LineReader.h"

#include <QBuffer>
#include <cstdio>
#include <cstdlib>

namespace zel::fuzz {

void forEachLine(QByteArrayView bytes, const std::function<void(QByteArrayView)> &onLine)
{
    QBuffer buffer;
    buffer.setData(bytes.toByteArray());
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    QByteArrayView line;
    while (reader.next(line))
        onLine(line);
}

void require(bool condition, const char *property)
{
    if (condition)
        return;
    std::fprintf(stderr, "property failed: %s\n", property);
    // libFuzzer catches the abort and saves the input behind it.
    std::abort();
}

} // namespace zel::fuzz
