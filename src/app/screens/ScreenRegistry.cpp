/*
 * Turns a request into a dialog, runs it until it closes and returns what it hands back. create()
 * finds the factory and applies title and captions; open() chooses the parent, runs the dialog,
 * reads its result and deletes it. setContext() has to come first, since without a context nothing
 * is built.
 */
#include "app/screens/ScreenRegistry.h"

#include "app/screens/ResultScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace zel {

QDialog *ScreenRegistry::create(const ScreenRequest &request, QWidget *parent) const
{
    const auto factory = m_factories.constFind(request.screen);
    if (factory == m_factories.constEnd() || !m_context)
        return nullptr;
    QDialog *screen = (*factory)(*m_context, request, parent);
    if (!screen)
        return nullptr;
    if (!request.title.isEmpty())
        screen->setWindowTitle(request.title);
    // Captions are keyed by the button's object name; a name the screen lacks is skipped.
    for (auto caption = request.captions.cbegin(); caption != request.captions.cend(); ++caption) {
        if (auto *button = screen->findChild<QAbstractButton *>(caption.key()))
            button->setText(caption.value());
    }
    return screen;
}

ScreenResult ScreenRegistry::open(const ScreenRequest &request)
{
    // The modal window comes first, so a screen opened from another one has that one as its
    // parent.
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QPointer<QDialog> screen = create(request, parent);
    if (!screen)
        return false;
    screen->setWindowModality(Qt::ApplicationModal);
    screen->exec();
    // A screen whose parent went while it ran is gone with its parent.
    if (!screen)
        return true;
    // ResultScreen is no QObject, hence dynamic_cast. The result is taken before the delete
    // because the screen holds it.
    const auto *handing = dynamic_cast<const ResultScreen *>(screen.data());
    const ScreenResult result = handing ? handing->handedBack() : ScreenResult(true);
    delete screen.data();
    return result;
}

} // namespace zel
