/*
 * Lets the user walk through drives and folders and pick a file from the folder on display. Every
 * change of folder goes through openFolder(), which checks the path before touching m_folder, the
 * label and both lists, so a refused folder leaves the previous one on view. m_driveIndex
 * remembers the last drive accepted, for the drive box to return to when another cannot be opened.
 * Code that sets the drive box itself blocks its signals, so that driveChosen() answers only to
 * the user.
 */
#include "app/screens/FolderBrowser.h"

#include "app/FolderPicker.h"
#include "app/screens/ElidedLabel.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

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

FolderBrowser::FolderBrowser(const ObjectNames &names, QStringList fileFilter, DriveCheck driveReady, QWidget *parent)
    : QWidget(parent)
    , m_fileFilter(std::move(fileFilter))
    , m_driveReady(std::move(driveReady))
{
    m_drives = new QComboBox(this);
    m_drives->setObjectName(names.drives);
    {
        const QSignalBlocker blocker(m_drives);
        m_drives->addItems(FolderPicker::machineDrives());
        // Filling an empty box makes its first entry current; this clears it until showDrive()
        // finds the right drive.
        m_drives->setCurrentIndex(-1);
    }
    connect(m_drives, &QComboBox::currentIndexChanged, this, &FolderBrowser::driveChosen);

    auto *folderPane = new QWidget(this);
    m_folderLabel = new ElidedLabel(folderPane);
    m_folderLabel->setObjectName(names.folderLabel);
    m_folders = new QListWidget(folderPane);
    m_folders->setObjectName(names.folders);
    connect(m_folders, &QListWidget::itemActivated, this, &FolderBrowser::folderActivated);
    auto *folderLayout = new QVBoxLayout(folderPane);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    folderLayout->addWidget(m_folderLabel);
    folderLayout->addWidget(m_folders);

    m_files = new QListWidget(this);
    m_files->setObjectName(names.files);
    // Routes the list's focus events through eventFilter(), which selects a file as the focus
    // arrives.
    m_files->installEventFilter(this);
    m_fileFrame = frame(QStringLiteral("Nome do Arquivo"), m_files, this);

    auto *left = new QVBoxLayout;
    left->addWidget(frame(QStringLiteral("Unidade de disco"), m_drives, this));
    left->addWidget(frame(QStringLiteral("Diretório (Pastas)"), folderPane, this), 1);
    auto *lists = new QHBoxLayout(this);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addLayout(left, 1);
    lists->addWidget(m_fileFrame, 1);

    // showDrive() only marks the drive in the box; the folder has to be opened separately.
    showDrive(FolderPicker::driveOf(QDir::currentPath()));
    openFolder(QDir::currentPath());
}

bool FolderBrowser::showDrive(const QString &drive)
{
    // MatchFixedString ignores case, so "c:" finds "C:".
    const int index = m_drives->findText(drive, Qt::MatchFixedString);
    if (index < 0)
        return false;
    const QSignalBlocker blocker(m_drives);
    m_drives->setCurrentIndex(index);
    m_driveIndex = index;
    return true;
}

bool FolderBrowser::openFolder(const QString &path)
{
    const QDir dir(path);
    // An empty path is refused explicitly because QDir would take it as the current directory.
    if (path.isEmpty() || !dir.exists() || !dir.isReadable())
        return false;
    m_folder = dir.absolutePath();
    m_folderLabel->setFullText(QDir::toNativeSeparators(m_folder));
    m_folders->clear();
    // A root has no parent, so it gets no ".." entry.
    if (!dir.isRoot())
        m_folders->addItem(kParent);
    m_folders->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    listFiles();
    return true;
}

void FolderBrowser::listFiles()
{
    m_files->clear();
    m_files->addItems(QDir(m_folder).entryList(m_fileFilter, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString FolderBrowser::chosenFile() const
{
    const QListWidgetItem *chosen = m_files->currentItem();
    // A current file that is not selected counts as no choice and gives an empty text.
    return chosen && chosen->isSelected() ? chosen->text() : QString();
}

void FolderBrowser::focusFiles()
{
    m_files->setFocus();
    // Called directly as well, because setFocus() sends no FocusIn when the list already has the
    // focus.
    selectCurrentFile();
}

void FolderBrowser::setListsEnabled(bool enabled)
{
    for (QWidget *list : std::initializer_list<QWidget *>{m_drives, m_folders, m_files})
        list->setEnabled(enabled);
}

bool FolderBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_files && event->type() == QEvent::FocusIn)
        selectCurrentFile();
    // The event is only observed; the list still handles it itself.
    return QWidget::eventFilter(watched, event);
}

// The file list takes the focus with its current file selected (the first
// one when none is current), so that F10 picks the file the list shows as
// current and the first Down moves to the file after it.
void FolderBrowser::selectCurrentFile()
{
    if (m_files->count() == 0)
        return;
    // currentRow() is -1 when no file is current, which becomes row 0; an existing row such as 3
    // stays.
    m_files->setCurrentRow(std::max(m_files->currentRow(), 0), QItemSelectionModel::ClearAndSelect);
}

void FolderBrowser::driveChosen(int index)
{
    const QString drive = m_drives->itemText(index);
    // The drive is tested before its folder is read, and m_driveIndex moves only when both
    // succeed.
    if (m_driveReady(drive) && openFolder(drive)) {
        m_driveIndex = index;
        return;
    }
    // Without the blocker, going back to the former drive would call driveChosen() again.
    const QSignalBlocker blocker(m_drives);
    m_drives->setCurrentIndex(m_driveIndex);
}

void FolderBrowser::folderActivated(QListWidgetItem *item)
{
    // From C:/A/B, ".." gives C:/A/B/.., which cleanPath() reduces to C:/A before it is opened.
    const QString target =
        item->text() == kParent ? QDir(m_folder).absoluteFilePath(kParent) : QDir(m_folder).filePath(item->text());
    openFolder(QDir::cleanPath(target));
}

} // namespace zel
