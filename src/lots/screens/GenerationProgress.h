#pragma once

#include "base/Progress.h"
#include "lots/screens/InputBlocker.h"

#include <QElapsedTimer>
#include <QtGlobal>

class QLabel;

namespace zel {

// Shows a lot generation's progress text in a label (none when null),
// repainting at most every 50 ms and always on the last row; pending events
// run only then.
class GenerationProgress {
public:
    static constexpr qint64 kRepaintMs = 50;

    explicit GenerationProgress(QLabel *label);

    void operator()(qint64 written, qint64 total);

private:
    QLabel *m_label;
    QElapsedTimer m_sinceRepaint;
};

// Runs a generation, `job(progress)`, from `screen`: its progress goes to
// `label` (when there is one), and the screen takes no keys, clicks or close until it ends.
template <typename Job>
auto runGeneration(QWidget *screen, QLabel *label, Job &&job)
{
    InputBlocker blocked(screen);
    GenerationProgress shown(label);
    return job(Progress([&shown](qint64 written, qint64 total) { shown(written, total); }));
}

} // namespace zel
