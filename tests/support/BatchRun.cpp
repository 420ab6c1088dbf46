/*
 * Runs the batch program as a child process in several settings and gathers what it printed and
 * cost. Each run function prepares a QProcess and hands it to runProcess, which starts it, polls
 * its peak memory while it lives and reads its output once it ends. killBatchMidway stands apart,
 * since it needs no result.
 */
#include "support/BatchRun.h"

#include "support/Measure.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace zel::test {

namespace {

QStringList linesOf(const QByteArray &output)
{
    // Only the last empty piece goes: "a\n\n" gives "a" and an empty line, and empty output gives
    // no lines.
    QStringList lines = QString::fromUtf8(output).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

BatchRun runProcess(QProcess &process, const QString &program, const QStringList &arguments, int limitMs)
{
    BatchRun run;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return run;
    // From here on the status is the program's, not the forked copy's.
    const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
    // Memory can only be read while the child lives, hence the polling every 5 ms. waitForFinished
    // also returns false for a process that has already ended, so the state is tested first.
    do {
        // An unreadable status gives 0, and the maximum then keeps the earlier reading.
        run.peakMiB = std::max(run.peakMiB, peakMiBIn(status));
        if (limitMs >= 0 && timer.elapsed() > limitMs) {
            // A killed run keeps its peak but has no output, no time and exit code -1.
            process.kill();
            process.waitForFinished(-1);
            return run;
        }
    } while (process.state() != QProcess::NotRunning && !process.waitForFinished(5));
    run.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    run.lines = linesOf(process.readAllStandardOutput());
    run.errors = linesOf(process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
}

} // namespace

BatchRun runBatch(const QStringList &arguments, int limitMs)
{
    QProcess process;
    return runProcess(process, QStringLiteral(ZEL_BATCH_EXECUTABLE), arguments, limitMs);
}

BatchRun runBatchAt(const QString &executable, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    return runProcess(process, executable, arguments, 60000);
}

BatchRun runBatchUnderFileSizeLimit(const QStringList &arguments, qint64 fileSizeLimit)
{
    QProcess process;
    // This runs in the child between fork and exec, so the limit never touches this process.
    process.setChildProcessModifier([fileSizeLimit] {
        // An ignored signal stays ignored across exec, so a parent that ignores it would pass that
        // on.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    return runProcess(process, QStringLiteral(ZEL_BATCH_EXECUTABLE), arguments, 60000);
}

BatchRun runBatchFrom(const QString &callerFolder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(callerFolder);
    // The loop appends a decoded copy of each argument and shift drops the originals: two
    // arguments become four, then the decoded two. exec keeps the process id, so the measured peak
    // is the program's.
    const QString script = QStringLiteral(
        R"sh(z=$0; n=$#; for a; do set -- "$@" "$(printf '%b' "$a")"; done; shift $n; exec "$z" "$@")sh");
    return runProcess(process, QStringLiteral("/bin/sh"),
                      QStringList{"-c", script, QStringLiteral(ZEL_BATCH_EXECUTABLE)} + arguments, 60000);
}

bool killBatchMidway(const QStringList &arguments, qint64 withinMs)
{
    QProcess child;
    child.start(QStringLiteral(ZEL_BATCH_EXECUTABLE), arguments);
    if (!child.waitForStarted())
        return false;
    // The upper bound is exclusive, so the added 1 makes withinMs itself possible and lets 0 mean
    // no delay.
    QThread::msleep(QRandomGenerator::global()->bounded(withinMs + 1));
    child.kill();
    child.waitForFinished();
    return true;
}

} // namespace zel::test
