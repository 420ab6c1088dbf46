/*
 * Lets the user choose a path in a FolderBrowser, while m_picker makes the decisions. The browser
 * asks it whether a chosen drive can be read, the first show takes the starting drive and folder
 * from it, and select() offers it the open folder and chosen file. When it agrees the dialog is
 * accepted, and handedBack() reads the path from m_picker, not from the browser.
 */
#include "app/screens/SelecionarCaminhoScreen.h"

#include "app/ScreenNames.h"
#include "app/screens/FolderBrowser.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

SelecionarCaminhoScreen::SelecionarCaminhoScreen(AppContext &context, FolderPicker::Mode mode, QWidget *parent)
    : QDialog(parent)
    , m_picker(context, mode)
{
    setObjectName(ScreenNames::Selecionar_Caminho);
    setWindowTitle(QStringLiteral("SELECIONAR..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    // The names go in the order of FolderBrowser::ObjectNames; the empty filter after them lists
    // all files.
    m_browser = new FolderBrowser(
        {QStringLiteral("lista_unidades"), QStringLiteral("pasta_aberta"), QStringLiteral("lista_diretorios"),
         QStringLiteral("File1")},
        {}, [this](const QString &drive) { return m_picker.driveReady(drive); }, this);
    m_browser->fileFrame()->setObjectName(QStringLiteral("Frame_Arquivo"));
    // The file list stays disabled until the first show, where m_picker may enable it.
    m_browser->fileFrame()->setEnabled(false);

    m_select = new QPushButton(QStringLiteral("&Selecionar"), this);
    m_select->setObjectName(QStringLiteral("Bt1"));
    auto *exit = new QPushButton(QStringLiteral("&Sair (Esc)"), this);
    exit->setObjectName(QStringLiteral("Bt0"));
    // Without this, Enter could press one of the buttons from elsewhere in the dialog.
    for (QPushButton *button : {m_select, exit})
        button->setAutoDefault(false);
    connect(m_select, &QPushButton::clicked, this, &SelecionarCaminhoScreen::select);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_select);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);
    setFixedSize(620, 420);
}

const QString &SelecionarCaminhoScreen::folder() const
{
    return m_browser->folder();
}

void SelecionarCaminhoScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show sets the start; a later one keeps the folder the user has open. The flag
    // is set before the calls below, so a show event during them does not start again.
    if (m_activated)
        return;
    m_activated = true;
    unsetCursor();
    const FolderPicker::Start start = m_picker.activate();
    // showDrive() only marks the drive in its list, and openFolder() then fills the lists. An
    // empty drive or folder leaves that part of the browser as it is.
    if (!start.drive.isEmpty())
        m_browser->showDrive(start.drive);
    if (!start.folder.isEmpty())
        m_browser->openFolder(start.folder);
    if (start.fileListEnabled)
        m_browser->fileFrame()->setEnabled(true);
}

void SelecionarCaminhoScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        m_select->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SelecionarCaminhoScreen::select()
{
    // When m_picker refuses, the dialog stays open for another choice. The file is an empty text
    // when none is selected.
    if (m_picker.select(m_browser->folder(), m_browser->chosenFile()))
        accept();
}

} // namespace zel
