/*
 * Runs the program as a child process with the given arguments, timing it from start to exit while
 * polling its status file for the peak memory.
 */
#include "BatchRun.h"

#include "Measure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace zel::bench {

std::optional<BatchRun> runBatch(const QStringList &arguments)
{
    const QString batch = QCoreApplication::applicationDirPath() + QStringLiteral("/../ZEL/zel-batch");
    if (!QFileInfo::exists(batch))
        return std::nullopt;
    BatchRun run;
    run.milliseconds = millisecondsOf([&] {
        QProcess process;
        process.start(batch, arguments);
        process.waitForStarted(-1); // from here on the status is the program's, not the forked copy's
        const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
        // Samples once before the first wait, then after each 5 ms in which the child has not
        // finished, and keeps the largest value.
        do
            run.peakMiB = std::max(run.peakMiB, peakMiBIn(status));
        while (!process.waitForFinished(5));
        run.exitCode = process.exitCode();
    });
    return run;
}

} // namespace zel::bench
