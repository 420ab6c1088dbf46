/*
 * A fixed-size dialog that hands the file chosen in its folder browser to ReturnFileAction and
 * shows the progress. The constructor builds the widgets, and the first show event opens the
 * starting folder through activate(). The action button and F10 both lead to runAction(), which
 * passes the counts on to ProgressDisplay. Events are processed during that run, so m_busy must
 * stay set around it: it holds back a second run and the closing of the screen.
 */
#include "interchange/screens/ProcessarRetornoScreen.h"

#include "app/AppContext.h"
#include "app/FolderPicker.h"
#include "app/ScreenNames.h"
#include "app/screens/FolderBrowser.h"
#include "base/InterchangeFiles.h"
#include "interchange/screens/ProgressDisplay.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

namespace {

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(name);
    // QDialog makes its push buttons auto-default, which would let Enter pressed elsewhere in the
    // dialog click one of them.
    created->setAutoDefault(false);
    created->setMinimumSize(110, 46);
    return created;
}

} // namespace

ProcessarRetornoScreen::ProcessarRetornoScreen(AppContext &context, ReturnScreenMode mode, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_action(context, mode)
{
    const bool importing = m_action.mode() == ReturnFileAction::Mode::ImportClients;
    setObjectName(ScreenNames::Processar_Retorno);
    setWindowTitle(importing ? QStringLiteral("IMPORTAR CLIENTES") : QStringLiteral("PROCESSAR RETORNO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    m_browser = new FolderBrowser(
        {QStringLiteral("Drive1"), QStringLiteral("lblPasta"), QStringLiteral("Dir1"), QStringLiteral("File1")},
        InterchangeFiles::returnFilter(),
        [this](const QString &drive) { return FolderPicker(m_context, FolderPicker::Mode::None).driveReady(drive); },
        this);

    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("lblContador"));
    m_counter->setFrameShape(QFrame::Panel);
    m_counter->setFrameShadow(QFrame::Sunken);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    // A range of 0 to 0 would show a busy animation; 0 to 1 at value 0 keeps the bar empty until a
    // run sets the real total.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    m_actionButton =
        button(QStringLiteral("cmdAcao"), importing ? QStringLiteral("&Importar") : QStringLiteral("&Processar"), this);
    m_exitButton = button(QStringLiteral("cmdSair"), QStringLiteral("&Sair (Esc)"), this);
    connect(m_actionButton, &QPushButton::clicked, this, &ProcessarRetornoScreen::runAction);
    connect(m_exitButton, &QPushButton::clicked, this, &ProcessarRetornoScreen::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_counter, 1);
    buttons->addWidget(m_actionButton);
    buttons->addWidget(m_exitButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);
    setFixedSize(640, 460);
}

void ProcessarRetornoScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The captions given by the menu break their two lines with CR LF.
    for (QPushButton *captioned : {m_actionButton, m_exitButton})
        captioned->setText(captioned->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (m_activated)
        return;
    // Set before activate(), which may stop for a question, so that another show event in the
    // meantime does not start it twice.
    m_activated = true;
    activate();
}

// Mode 2 starts at the program folder; mode 1 at the return folder, which
// is created after asking when it is missing.
void ProcessarRetornoScreen::activate()
{
    unsetCursor();
    const QString start = m_action.mode() == ReturnFileAction::Mode::ImportClients ? m_context.programFolder()
                                                                                   : m_context.parameters().returns;
    if (m_action.mode() == ReturnFileAction::Mode::ProcessReturns && !m_action.ensureReturnFolder()) {
        // activate() runs inside showEvent(), while the dialog is still being shown, so the
        // closing is queued until control is back in the event loop.
        QMetaObject::invokeMethod(this, &ProcessarRetornoScreen::reject, Qt::QueuedConnection);
        return;
    }
    m_browser->showDrive(FolderPicker::driveOf(m_context.programFolder()));
    m_browser->openFolder(start);
    m_browser->focusFiles();
}

void ProcessarRetornoScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        runAction();
        return;
    }
    // QDialog turns Esc into reject(), so that key too is held back while m_busy is set.
    QDialog::keyPressEvent(event);
}

// The screen stays open while a file is being handled.
void ProcessarRetornoScreen::reject()
{
    if (!m_busy)
        QDialog::reject();
}

// The title bar's close button arrives here as an event, and is ignored during a run just as
// reject() ignores Esc and the exit button.
void ProcessarRetornoScreen::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ProcessarRetornoScreen::runAction()
{
    if (m_busy)
        return;
    // Both are read before the run starts processing events, so the action works on the file that
    // was chosen when it was started.
    const QString name = m_browser->chosenFile();
    const QString folder = m_browser->folder();
    // Pending events run while the file is handled; the lists keep still.
    m_busy = true;
    m_browser->setListsEnabled(false);
    setCursor(Qt::WaitCursor);
    ProgressDisplay display(m_counter, m_bar);
    m_action.run(folder, name, [&display](qint64 done, qint64 total) { display(done, total); });
    unsetCursor();
    m_browser->setListsEnabled(true);
    m_busy = false;
    m_browser->listFiles();
    m_browser->focusFiles();
}

} // namespace zel
