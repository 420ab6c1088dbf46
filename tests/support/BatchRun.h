#pragma once

#include <QStringList>

namespace zel::test {

// How one run of the real zel-batch ended and what it printed.
struct BatchRun {
    int exitCode = -1; // stays -1 when the run did not end normally within a minute
    QStringList lines; // standard output, one entry per line
};

BatchRun runBatch(const QStringList &arguments);

} // namespace zel::test
