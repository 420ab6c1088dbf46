#pragma once

class QWidget;

namespace zel::test {

// Shows `window` and waits until it is the active window, as screens that
// place their focus on showing need (warns when the platform never activates it).
void showActive(QWidget *window);

} // namespace zel::test
