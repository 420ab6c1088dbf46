#include "lots/screens/GenerationProgress.h"

#include "lots/LotGeneration.h"

#include <QCoreApplication>
#include <QLabel>

namespace zel {

GenerationProgress::GenerationProgress(QLabel *label)
    : m_label(label)
{
}

void GenerationProgress::operator()(qint64 written, qint64 total)
{
    if (written != total && m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < kRepaintMs)
        return;
    m_sinceRepaint.start();
    // The text counts the rows written from the first one on.
    if (m_label && written > 0)
        m_label->setText(LotGeneration::progressText(written, total));
    QCoreApplication::processEvents();
}

} // namespace zel
