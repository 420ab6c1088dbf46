/*
 * Limits how often progress is painted by means of an elapsed timer; the first call finds it
 * invalid and is shown at once.
 */
#include "interchange/screens/ProgressDisplay.h"

#include "interchange/CounterText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace zel {

ProgressDisplay::ProgressDisplay(QLabel *counter, QProgressBar *bar)
    : m_counter(counter)
    , m_bar(bar)
{
}

void ProgressDisplay::operator()(qint64 done, qint64 total)
{
    if (done != total && m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < kRepaintMs)
        return;
    m_sinceRepaint.start();
    if (m_bar->maximum() != total)
        m_bar->setRange(0, int(total));
    m_bar->setValue(int(done));
    m_counter->setText(counterText(done, total));
    // Lets the widgets repaint, but also delivers user input, so the caller must keep its loop
    // from being started again.
    QCoreApplication::processEvents();
}

} // namespace zel
