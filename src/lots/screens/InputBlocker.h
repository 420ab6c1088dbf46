#pragma once

#include <QObject>

class QWidget;

namespace zel {

// While it lives, the keys, clicks and close requests that reach one screen
// are dropped: a long job that lets pending events run to draw its progress
// cannot be started again or have its screen closed under it. Message boxes
// and screens the job opens are other windows and take input as usual.
class InputBlocker final : public QObject {
public:
    explicit InputBlocker(QWidget *screen);
    ~InputBlocker() override;
    InputBlocker(const InputBlocker &) = delete;
    InputBlocker &operator=(const InputBlocker &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_screen;
};

} // namespace zel
