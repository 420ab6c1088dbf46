#include "app/screens/Menu.h"

#include "app/Bank.h"
#include "app/MenuNodes.h"
#include "app/ScreenNames.h"
#include "app/Startup.h"
#include "app/screens/ProgramPictures.h"
#include "database/ShowingFailure.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zel {

namespace {

constexpr int kPositionRole = Qt::UserRole;
// The picture bands are 8745 twips wide, at 15 twips a pixel.
constexpr int kBandWidth = 8745 / 15;
const QColor kBlue(0, 0, 160);

QFrame *blueLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(3);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kBlue);
    line->setPalette(palette);
    return line;
}

} // namespace

Menu::Menu(AppContext &context, Startup *startup, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_startup(startup)
    , m_commands(context)
{
    setObjectName(QStringLiteral("Menu"));
    setWindowTitle(QStringLiteral("DÉBITO AUTOMÁTICO"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    auto *central = new QWidget(this);
    central->setAutoFillBackground(true);
    QPalette white = central->palette();
    white.setColor(QPalette::Window, Qt::white);
    central->setPalette(white);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(buildCommandSide());
    layout->addWidget(buildTitleSide(), 1);
    setCentralWidget(central);

    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    m_version = new QLabel(bar);
    m_version->setObjectName(QStringLiteral("Panel1"));
    m_company = new QLabel(bar);
    m_company->setObjectName(QStringLiteral("Panel2"));
    bar->addWidget(m_version, 1);
    bar->addWidget(m_company, 2);
    setStatusBar(bar);
    refreshCompany();
    installEventFilter(this);
}

QWidget *Menu::buildCommandSide()
{
    auto *side = new QWidget(this);
    auto *title = new QLabel(QStringLiteral("Menu Principal"), side);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(12);
    title->setFont(bold);

    m_tree = new QTreeWidget(side);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setRootIsDecorated(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_tree->setMinimumWidth(300);
    // The selection stays visible while the tree has no focus.
    QPalette palette = m_tree->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    m_tree->setPalette(palette);
    m_tree->setCursor(ProgramPictures::handCursor(m_context));
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] { Executa_Opcao(); });

    auto *layout = new QVBoxLayout(side);
    layout->addWidget(title);
    layout->addWidget(m_tree, 1);
    return side;
}

QWidget *Menu::buildTitleSide()
{
    auto *side = new QWidget(this);
    auto *title = new QLabel(QStringLiteral("Débito Automático"), side);
    title->setObjectName(QStringLiteral("Titulo"));
    QFont large = title->font();
    large.setPointSize(36);
    large.setBold(true);
    title->setFont(large);
    QPalette blue = title->palette();
    blue.setColor(QPalette::WindowText, kBlue);
    title->setPalette(blue);

    // The first band shows the logo; the others are thin strips.
    for (int band = 0; band < 4; ++band) {
        auto *picture = new QLabel(side);
        picture->setObjectName(QStringLiteral("Banda%1").arg(band + 1));
        picture->setAlignment(Qt::AlignCenter);
        m_bands << picture;
    }
    const QPixmap logo = ProgramPictures::logo(m_context);
    if (!logo.isNull())
        m_bands[0]->setPixmap(logo);
    for (QLabel *strip : m_bands.mid(1)) {
        strip->setFixedHeight(8);
        strip->setAutoFillBackground(true);
        QPalette palette = strip->palette();
        palette.setColor(QPalette::Window, QColor(200, 215, 245));
        strip->setPalette(palette);
    }
    sizeBands();

    auto *layout = new QVBoxLayout(side);
    layout->addStretch();
    layout->addWidget(m_bands[0], 0, Qt::AlignHCenter);
    layout->addWidget(blueLine(side));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(blueLine(side));
    for (QLabel *strip : m_bands.mid(1))
        layout->addWidget(strip, 0, Qt::AlignHCenter);
    layout->addStretch();
    return side;
}

void Menu::sizeBands()
{
    for (QLabel *band : m_bands)
        band->setFixedWidth(kBandWidth);
}

void Menu::buildTree()
{
    m_tree->clear();
    QHash<QString, QTreeWidgetItem *> byKey;
    for (const MenuNode &node : menuNodes()) {
        QTreeWidgetItem *item =
            node.parent.isEmpty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(byKey.value(node.parent));
        item->setText(0, node.text);
        item->setData(0, kPositionRole, node.position);
        byKey.insert(node.key, item);
    }
    m_tree->expandAll();
    m_tree->clearSelection();
    m_tree->setFocus();
}

bool Menu::load()
{
    if (m_startup && !m_startup->offerCompaction())
        return false;
    buildTree();
    if (m_startup && (!m_startup->checkInstance() || !m_startup->openEnvironment()))
        return false;
    m_version->setText(Startup::versionText());
    m_loaded = true;
    return true;
}

void Menu::Executa_Opcao()
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return;
    const int position = selected.first()->data(0, kPositionRole).toInt();
    const ScreenStep step = m_commands.run(position);
    if (step.open)
        showingFailure(m_context.messages(), false, [&] { return m_context.screens().open(*step.open).opened; });
    if (step.closes) {
        close();
        return;
    }
    queueActivation();
}

// Every character typed in the window runs the selected node's command and is
// discarded; keys without a character (arrows) move in the tree.
bool Menu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (!text.isEmpty() && text != u"\t") {
            Executa_Opcao();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Menu::queueActivation()
{
    if (!m_loaded || m_closing || m_activating || m_activationQueued)
        return;
    m_activationQueued = true;
    QMetaObject::invokeMethod(this, &Menu::activate, Qt::QueuedConnection);
}

// The activation checks. The window becomes active again when a screen
// opened from it closes: after each command, and after a pass whose companies
// list or parameters screen has closed, so those come back until a company is
// chosen and the paths are valid. A message box closing is no activation, nor
// is coming back from another program: a check that fails with a message
// does not repeat it at once; nor does a pass whose screens did not open.
void Menu::activate()
{
    m_activationQueued = false;
    if (m_closing)
        return;
    m_activating = true;
    sizeBands();
    // The status bar names the company in use before a screen of this pass
    // opens, and the one chosen in the companies list before the next opens.
    refreshCompany();
    const Startup::Activation next = m_startup ? m_startup->activate(parametersOnDisplay()) : Startup::Activation{};
    bool opened = false;
    for (const ScreenRequest &request : next.screens) {
        opened = m_context.screens().open(request).opened || opened;
        refreshCompany();
    }
    m_activating = false;
    if (next.closeProgram)
        close();
    else if (opened)
        queueActivation();
}

void Menu::refreshCompany()
{
    const QString company = m_context.company().status();
    m_company->setText(company.isEmpty() ? Bank::kName : company);
}

bool Menu::parametersOnDisplay() const
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == ScreenNames::Parametros)
            return true;
    }
    return false;
}

void Menu::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    closeOtherScreens();
    if (m_startup)
        m_startup->shutdown();
    event->accept();
}

// The open screens form one chain of modal windows: closed from the most
// recently opened one back to the first.
void Menu::closeOtherScreens()
{
    while (QWidget *screen = QApplication::activeModalWidget()) {
        if (screen == this)
            break;
        if (auto *dialog = qobject_cast<QDialog *>(screen))
            dialog->done(QDialog::Rejected);
        else
            screen->hide();
    }
}

} // namespace zel
