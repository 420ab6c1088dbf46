#pragma once

#include <QElapsedTimer>

class QLabel;
class QProgressBar;

namespace zel {

// Shows a long loop's progress in a counter label and a progress bar,
// repainting at most every 50 ms and always on the last count.
class ProgressDisplay {
public:
    static constexpr qint64 kRepaintMs = 50;

    ProgressDisplay(QLabel *counter, QProgressBar *bar);

    void operator()(qint64 done, qint64 total);

private:
    QLabel *m_counter;
    QProgressBar *m_bar;
    QElapsedTimer m_sinceRepaint;
};

} // namespace zel
