/*
 * Builds a small dialog with the logo and one button that accepts it; the context is needed only
 * while it is built, to find the picture.
 */
#include "app/screens/TelaFinalScreen.h"

#include "app/ScreenNames.h"
#include "app/screens/ProgramPictures.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

TelaFinalScreen::TelaFinalScreen(AppContext &context, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(ScreenNames::Tela_Final);
    setWindowTitle(QStringLiteral("DÉBITO AUTOMÁTICO"));
    // The flags ask for a title bar without a close button, but Esc still rejects the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAlignment(Qt::AlignCenter);
    const QPixmap logo = ProgramPictures::logo(context);
    // A missing or unreadable logo gives a null pixmap; the program's title then takes its place.
    if (logo.isNull())
        picture->setText(QStringLiteral("Débito Automático"));
    else
        picture->setPixmap(logo);

    auto *close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setObjectName(QStringLiteral("Fechar"));
    // Enter closes the screen too.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    // The window takes its size from the picture or text and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace zel
