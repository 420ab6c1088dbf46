#pragma once

#include <QStringList>

#include <optional>

namespace zel::bench {

struct BatchRun {
    double milliseconds = 0;
    int exitCode = -1;
    // The child's own high-water mark, read while it runs: the resource usage
    // of a child counts the memory of this process it was forked from.
    double peakMiB = 0;
};

// Runs the built zel-batch of the program folder with `arguments` and waits
// for it; nothing when it has not been built.
std::optional<BatchRun> runBatch(const QStringList &arguments);

} // namespace zel::bench
