#include "interchange/screens/ProcessarRetornoScreen.h"

#include "app/AppContext.h"
#include "app/SelecionarCaminho.h"
#include "interchange/screens/ProgressDisplay.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zel {

namespace {

const QString kParent = QStringLiteral("..");
const QStringList kFileFilter = {QStringLiteral("*.Cad"), QStringLiteral("*.Dbt"), QStringLiteral("*.Rap"),
                                 QStringLiteral("*.Rel")};

QGroupBox *frame(const QString &title, QWidget *content, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

ReturnFileAction::Mode modeOf(const QString &mode)
{
    return mode == u"2" ? ReturnFileAction::Mode::ImportClients : ReturnFileAction::Mode::ProcessReturns;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(name);
    created->setAutoDefault(false);
    created->setMinimumSize(110, 46);
    return created;
}

} // namespace

ProcessarRetornoScreen::ProcessarRetornoScreen(AppContext &context, const QString &mode, QWidget *parent)
    : QDialog(parent), m_context(context), m_action(context, modeOf(mode))
{
    const bool importing = modeOf(mode) == ReturnFileAction::Mode::ImportClients;
    setObjectName(QStringLiteral("Processar_Retorno"));
    setWindowTitle(importing ? QStringLiteral("IMPORTAR CLIENTES") : QStringLiteral("PROCESSAR RETORNO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    fillDrives();
    connect(m_drives, &QComboBox::currentIndexChanged, this, &ProcessarRetornoScreen::driveChosen);

    auto *folderPane = new QWidget(this);
    m_folderLabel = new QLabel(folderPane);
    m_folderLabel->setObjectName(QStringLiteral("lblPasta"));
    m_folders = new QListWidget(folderPane);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    connect(m_folders, &QListWidget::itemActivated, this, &ProcessarRetornoScreen::folderActivated);
    auto *folderLayout = new QVBoxLayout(folderPane);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    folderLayout->addWidget(m_folderLabel);
    folderLayout->addWidget(m_folders);

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));

    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("lblContador"));
    m_counter->setFrameShape(QFrame::Panel);
    m_counter->setFrameShadow(QFrame::Sunken);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    m_actionButton = button(QStringLiteral("cmdAcao"), importing ? QStringLiteral("&Importar") : QStringLiteral("&Processar"), this);
    m_exitButton = button(QStringLiteral("cmdSair"), QStringLiteral("&Sair (Esc)"), this);
    connect(m_actionButton, &QPushButton::clicked, this, &ProcessarRetornoScreen::runAction);
    connect(m_exitButton, &QPushButton::clicked, this, &ProcessarRetornoScreen::reject);

    auto *left = new QVBoxLayout;
    left->addWidget(frame(QStringLiteral("Unidade de disco"), m_drives, this));
    left->addWidget(frame(QStringLiteral("Diretório (Pastas)"), folderPane, this), 1);
    auto *lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addWidget(frame(QStringLiteral("Nome do Arquivo"), m_files, this), 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_counter, 1);
    buttons->addWidget(m_actionButton);
    buttons->addWidget(m_exitButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);
    setFixedSize(640, 460);

    showDrive(SelecionarCaminho::driveOf(QDir::currentPath()));
    openFolder(QDir::currentPath());
}

void ProcessarRetornoScreen::fillDrives()
{
    const QSignalBlocker blocker(m_drives);
    m_drives->addItems(SelecionarCaminho::machineDrives());
    m_drives->setCurrentIndex(-1);
}

void ProcessarRetornoScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The captions given by the menu break their two lines with CR LF.
    for (QPushButton *captioned : {m_actionButton, m_exitButton})
        captioned->setText(captioned->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (m_activated)
        return;
    m_activated = true;
    activate();
}

// Mode 2 starts at the program folder; mode 1 at the return folder, which
// is created after asking when it is missing.
void ProcessarRetornoScreen::activate()
{
    unsetCursor();
    const QString start = m_action.mode() == ReturnFileAction::Mode::ImportClients
        ? m_context.programFolder()
        : m_context.state.Caminho_Retorno;
    if (m_action.mode() == ReturnFileAction::Mode::ProcessReturns && !m_action.ensureReturnFolder()) {
        QMetaObject::invokeMethod(this, &ProcessarRetornoScreen::reject, Qt::QueuedConnection);
        return;
    }
    showDrive(SelecionarCaminho::driveOf(m_context.programFolder()));
    openFolder(start);
}

void ProcessarRetornoScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        runAction();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The screen stays open while a file is being handled.
void ProcessarRetornoScreen::reject()
{
    if (!m_busy)
        QDialog::reject();
}

void ProcessarRetornoScreen::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ProcessarRetornoScreen::showDrive(const QString &drive)
{
    const int index = m_drives->findText(drive, Qt::MatchFixedString);
    if (index < 0)
        return;
    const QSignalBlocker blocker(m_drives);
    m_drives->setCurrentIndex(index);
    m_driveIndex = index;
}

bool ProcessarRetornoScreen::openFolder(const QString &path)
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
    listFiles();
    return true;
}

void ProcessarRetornoScreen::listFiles()
{
    m_files->clear();
    m_files->addItems(QDir(m_folder).entryList(kFileFilter, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void ProcessarRetornoScreen::driveChosen(int index)
{
    const QString drive = m_drives->itemText(index);
    if (SelecionarCaminho(m_context, QString()).driveReady(drive) && openFolder(drive)) {
        m_driveIndex = index;
        return;
    }
    const QSignalBlocker blocker(m_drives);
    m_drives->setCurrentIndex(m_driveIndex);
}

void ProcessarRetornoScreen::folderActivated(QListWidgetItem *item)
{
    const QString target = item->text() == kParent ? QDir(m_folder).absoluteFilePath(kParent)
                                                   : QDir(m_folder).filePath(item->text());
    openFolder(QDir::cleanPath(target));
}

void ProcessarRetornoScreen::runAction()
{
    if (m_busy)
        return;
    const QListWidgetItem *chosen = m_files->currentItem();
    const QString name = chosen && chosen->isSelected() ? chosen->text() : QString();
    const QString folder = m_folder;
    // Pending events run while the file is handled; the lists keep still.
    m_busy = true;
    for (QWidget *list : std::initializer_list<QWidget *>{m_drives, m_folders, m_files})
        list->setEnabled(false);
    setCursor(Qt::WaitCursor);
    ProgressDisplay display(m_counter, m_bar);
    m_action.run(folder, name, [&display](qint64 done, qint64 total) { display(done, total); });
    unsetCursor();
    for (QWidget *list : std::initializer_list<QWidget *>{m_drives, m_folders, m_files})
        list->setEnabled(true);
    m_busy = false;
    listFiles();
}

} // namespace zel
