#pragma once

#include <QByteArray>

namespace zel::test {

// The row count N of a benchmark: its first argument, else one million.
inline qint64 rowCount(int argc, char **argv)
{
    return argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
}

} // namespace zel::test
