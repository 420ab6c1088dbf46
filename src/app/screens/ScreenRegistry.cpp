#include "app/screens/ScreenRegistry.h"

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
    for (auto caption = request.captions.cbegin(); caption != request.captions.cend(); ++caption) {
        if (auto *button = screen->findChild<QAbstractButton *>(caption.key()))
            button->setText(caption.value());
    }
    return screen;
}

bool ScreenRegistry::open(const ScreenRequest &request)
{
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QPointer<QDialog> screen = create(request, parent);
    if (!screen)
        return false;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowModality(Qt::ApplicationModal);
    screen->exec();
    return true;
}

} // namespace zel
