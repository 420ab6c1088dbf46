#pragma once

#include <QApplication>
#include <QtTest>

namespace zel::test {

// Shows `window` and waits until it is the active window, as screens that
// place their focus on showing need (warns when the platform never activates it).
// Inline, so that the support library itself needs no widgets.
inline void showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("edit screen not active");
}

} // namespace zel::test
