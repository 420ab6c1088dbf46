#include "app/screens/SelecionarCaminhoScreen.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zel {

namespace {

const QString kParent = QStringLiteral("..");

QGroupBox *frame(const QString &title, QWidget *content, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

SelecionarCaminhoScreen::SelecionarCaminhoScreen(AppContext &context, const QString &mode, QWidget *parent)
    : QDialog(parent), m_picker(context, mode)
{
    setObjectName(QStringLiteral("Selecionar_Caminho"));
    setWindowTitle(QStringLiteral("SELECIONAR..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("lista_unidades"));
    fillDrives();
    connect(m_drives, &QComboBox::currentIndexChanged, this, &SelecionarCaminhoScreen::driveChosen);

    auto *folderPane = new QWidget(this);
    m_folderLabel = new QLabel(folderPane);
    m_folderLabel->setObjectName(QStringLiteral("pasta_aberta"));
    m_folders = new QListWidget(folderPane);
    m_folders->setObjectName(QStringLiteral("lista_diretorios"));
    connect(m_folders, &QListWidget::itemActivated, this, &SelecionarCaminhoScreen::folderActivated);
    auto *folderLayout = new QVBoxLayout(folderPane);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    folderLayout->addWidget(m_folderLabel);
    folderLayout->addWidget(m_folders);

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));
    m_fileFrame = frame(QStringLiteral("Nome do Arquivo"), m_files, this);
    m_fileFrame->setObjectName(QStringLiteral("Frame_Arquivo"));
    m_fileFrame->setEnabled(false);

    m_select = new QPushButton(QStringLiteral("&Selecionar"), this);
    m_select->setObjectName(QStringLiteral("Bt1"));
    auto *exit = new QPushButton(QStringLiteral("&Sair (Esc)"), this);
    exit->setObjectName(QStringLiteral("Bt0"));
    for (QPushButton *button : {m_select, exit})
        button->setAutoDefault(false);
    connect(m_select, &QPushButton::clicked, this, &SelecionarCaminhoScreen::select);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    auto *lists = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(frame(QStringLiteral("Unidade de disco"), m_drives, this));
    left->addWidget(frame(QStringLiteral("Diretório (Pastas)"), folderPane, this), 1);
    lists->addLayout(left, 1);
    lists->addWidget(m_fileFrame, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_select);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    setFixedSize(620, 420);

    setDrive(SelecionarCaminho::driveOf(QDir::currentPath()));
    openFolder(QDir::currentPath());
}

void SelecionarCaminhoScreen::fillDrives()
{
    const QSignalBlocker blocker(m_drives);
    m_drives->addItems(SelecionarCaminho::machineDrives());
    m_drives->setCurrentIndex(-1);
}

void SelecionarCaminhoScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    unsetCursor();
    const SelecionarCaminho::Start start = m_picker.activate();
    if (!start.drive.isEmpty())
        setDrive(start.drive);
    if (!start.folder.isEmpty())
        openFolder(start.folder);
    if (start.fileListEnabled)
        m_fileFrame->setEnabled(true);
}

void SelecionarCaminhoScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        m_select->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SelecionarCaminhoScreen::setDrive(const QString &drive)
{
    const int index = m_drives->findText(drive, Qt::MatchFixedString);
    if (index < 0)
        return false;
    const QSignalBlocker blocker(m_drives);
    m_drives->setCurrentIndex(index);
    m_driveIndex = index;
    return true;
}

bool SelecionarCaminhoScreen::openFolder(const QString &path)
{
    const QDir dir(path);
    if (path.isEmpty() || !dir.exists() || !dir.isReadable())
        return false;
    m_folder = dir.absolutePath();
    m_folderLabel->setText(QDir::toNativeSeparators(m_folder));
    m_folders->clear();
    if (!dir.isRoot())
        m_folders->addItem(kParent);
    m_folders->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    m_files->clear();
    m_files->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    return true;
}

void SelecionarCaminhoScreen::driveChosen(int index)
{
    const QString drive = m_drives->itemText(index);
    if (m_picker.driveReady(drive) && openFolder(drive)) {
        m_driveIndex = index;
        return;
    }
    const QSignalBlocker blocker(m_drives);
    m_drives->setCurrentIndex(m_driveIndex);
}

void SelecionarCaminhoScreen::folderActivated(QListWidgetItem *item)
{
    const QString target = item->text() == kParent ? QDir(m_folder).absoluteFilePath(kParent)
                                                   : QDir(m_folder).filePath(item->text());
    openFolder(QDir::cleanPath(target));
}

void SelecionarCaminhoScreen::select()
{
    const QListWidgetItem *chosen = m_files->currentItem();
    const QString file = chosen && chosen->isSelected() ? chosen->text() : QString();
    if (m_picker.select(m_folder, file))
        accept();
}

} // namespace zel
