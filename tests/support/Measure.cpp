#include "support/Measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>

namespace zel::test {

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double peakMiBIn(const QString &statusFile)
{
    QFile status(statusFile);
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        }
    }
    return 0;
}

// The kernel's high-water mark, which (unlike the resource usage) can be reset.
double peakMiB()
{
    const double peak = peakMiBIn(QStringLiteral("/proc/self/status"));
    if (peak > 0)
        return peak;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void resetPeakMemory()
{
    // What earlier work freed goes back to the system first: kept in the
    // heap, it would count in the high-water mark of the work measured next.
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace zel::test
