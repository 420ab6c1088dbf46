#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace zel::test {

// How one run of the real zel-batch ended, what it printed, and what it cost.
struct BatchRun {
    int exitCode = -1;  // stays -1 when the run did not end normally within its time
    QStringList lines;  // standard output, one entry per line
    QStringList errors; // standard error, one entry per line
    double milliseconds = 0;
    // The child's own high-water mark, read while it runs: the resource usage
    // of a child counts the memory of this process it was forked from.
    double peakMiB = 0;
};

// Runs the built zel-batch with `arguments` and waits for it, at most
// `limitMs` milliseconds (-1: as long as it takes); a run past its limit is killed.
BatchRun runBatch(const QStringList &arguments, int limitMs = 60000);

// Runs the zel-batch copied to `executable` with `environment`, as an
// installed program is run.
BatchRun runBatchAt(const QString &executable, const QStringList &arguments, const QProcessEnvironment &environment);

// Runs zel-batch with the size of every file it writes limited to
// `fileSizeLimit` bytes (as ulimit -f does), with SIGXFSZ at its default action.
BatchRun runBatchUnderFileSizeLimit(const QStringList &arguments, qint64 fileSizeLimit);

// Runs zel-batch from `callerFolder` through the shell, so that an argument
// can hold bytes that are not UTF-8: "\0347" in an argument is the byte 0xE7.
BatchRun runBatchFrom(const QString &callerFolder, const QStringList &arguments);

// Starts zel-batch with `arguments` and kills it at a random moment within
// `withinMs` milliseconds, as a power cut would; false when it did not start.
bool killBatchMidway(const QStringList &arguments, qint64 withinMs);

} // namespace zel::test
