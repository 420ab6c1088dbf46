/*
 * Pushes a wait cursor onto Qt's override stack and pops it on destruction, so nested instances
 * stay balanced.
 */
#include "app/BusyCursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace zel {

// The cast gives null for a plain QCoreApplication, or for no application at all.
BusyCursor::BusyCursor()
    : m_active(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
{
    if (m_active)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace zel
