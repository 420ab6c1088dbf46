/*
 * Shows a window, asks for its activation and only warns when the wait for it fails.
 */
#include "support/ActiveWindow.h"

#include <QApplication>
#include <QtTest>

namespace zel::test {

void showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("edit screen not active");
}

} // namespace zel::test
