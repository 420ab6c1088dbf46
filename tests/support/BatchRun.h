#pragma once

#include <QStringList>

namespace zel::test {

// How one run of the real zel-batch ended and what it printed.
struct BatchRun {
    int exitCode = -1; // stays -1 when the run did not end normally within a minute
    QStringList lines; // standard output, one entry per line
};

BatchRun runBatch(const QStringList &arguments);

// Starts zel-batch with `arguments` and kills it at a random moment within
// `withinMs` milliseconds, as a power cut would; false when it did not start.
bool killBatchMidway(const QStringList &arguments, qint64 withinMs);

} // namespace zel::test
