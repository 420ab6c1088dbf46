#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace zel::test {

// Wall-clock time of `work`.
double millisecondsOf(const std::function<void()> &work);

double median(std::vector<double> values);

// Peak resident memory of this process since it started or since the last
// resetPeakMemory().
double peakMiB();
void resetPeakMemory();

// The high-water mark in a /proc/PID/status file; 0 when it cannot be read.
double peakMiBIn(const QString &statusFile);

} // namespace zel::test
