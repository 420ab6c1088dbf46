/*
 * Filters events for the whole application during the object's lifetime and drops input aimed at
 * one window. The constructor installs the filter and the destructor removes it, so its scope sets
 * how long the block lasts. Nested child widgets are covered through their window.
 */
#include "lots/screens/InputBlocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace zel {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker(QWidget *screen)
    : m_screen(screen)
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    // Non-widgets pass, which also makes the cast below valid.
    if (!isInput(event->type()) || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget *>(watched)->window() != m_screen)
        return false;
    // A close left accepted would still close the window.
    event->ignore();
    return true;
}

} // namespace zel
