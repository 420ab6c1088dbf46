#include "reports/screens/EditarRemessaRetornoScreen.h"

#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "reports/PainterSurface.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>

namespace zel {

namespace {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / kTwipsPerPixel;
}

// Two lines of the window's font, the caption and its key, with room for
// their underlines.
int buttonHeight(const QWidget *window)
{
    return std::max(px(420), 2 * window->fontMetrics().height() + 12);
}

QPushButton *addButton(const QString &name, const QString &caption, int x, int width, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setGeometry(px(x), px(30), px(width), buttonHeight(parent));
    return button;
}

} // namespace

EditarRemessaRetornoScreen::EditarRemessaRetornoScreen(AppContext &context, FilePickerMode mode, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_picker(context, mode)
{
    setObjectName(ScreenNames::Editar_Remessa_Retorno);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    const QFont font(PainterSurface::resolveFamily(QStringLiteral("Lucida Console")), 9);
    setFont(font);
    // The button bar grows with the buttons; the frame keeps its size below it.
    const int lower = buttonHeight(this) - px(420);
    setFixedSize(px(5625), px(6615) + lower);

    m_action = addButton(QStringLiteral("Bt1"), m_picker.actionCaption(), 2580, 1440, this);
    m_exit = addButton(QStringLiteral("Bt0"), QStringLiteral("&Sair (Esc)"), 4080, 1455, this);
    connect(m_action, &QPushButton::clicked, this, &EditarRemessaRetornoScreen::act);
    connect(m_exit, &QPushButton::clicked, this, &EditarRemessaRetornoScreen::reject);

    auto *frame = new QGroupBox(QStringLiteral("Selecione o Arquivo"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(px(120), px(540) + lower, px(5415), px(6015));
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
    m_list = new QListWidget(frame);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setGeometry(px(120), px(300), px(5175), px(5610));
    m_list->setFont(font);
    m_list->setStyleSheet(QStringLiteral("QListWidget { color: black; }"));
    connect(m_list, &QListWidget::itemSelectionChanged, this, &EditarRemessaRetornoScreen::choose);
    m_list->installEventFilter(this);
}

void EditarRemessaRetornoScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || m_openQueued)
        return;
    m_openQueued = true;
    QMetaObject::invokeMethod(this, &EditarRemessaRetornoScreen::open, Qt::QueuedConnection);
}

void EditarRemessaRetornoScreen::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        m_openQueued = false;
}

void EditarRemessaRetornoScreen::open()
{
    if (!isVisible())
        return;
    // A reprint folder refused stops the opening here: the window stays,
    // its list empty and its captions as they were.
    switch (m_picker.checkFolder()) {
    case FilePicker::Opening::Close:
        reject();
        return;
    case FilePicker::Opening::EmptyList:
        m_list->clear();
        return;
    case FilePicker::Opening::Ready:
        break;
    }
    m_exit->setText(QStringLiteral("Sai&r\n< Esc >"));
    m_action->setText(m_picker.actionCaption() + QStringLiteral("\n< F10 >"));
    fillList();
    // The arrows choose a file and F10 acts on it, as in the other lists.
    m_list->setFocus();
}

// The file chosen before, when still in the folder, stays chosen and highlighted.
void EditarRemessaRetornoScreen::fillList()
{
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItems(m_picker.listing());
    if (const int line = m_picker.selectedLine(); line >= 0)
        m_list->setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
}

// A line whose file is gone is highlighted no more once the warning is shown.
void EditarRemessaRetornoScreen::choose()
{
    const QList<QListWidgetItem *> chosen = m_list->selectedItems();
    if (chosen.isEmpty() || m_picker.choose(chosen.first()->text()))
        return;
    const QSignalBlocker quiet(m_list);
    m_list->clearSelection();
}

void EditarRemessaRetornoScreen::act()
{
    if (const std::optional<ScreenRequest> next = m_picker.act())
        m_picker.closed(m_context.screens().open(*next));
    if (isVisible())
        fillList();
}

// While no line is chosen, the first arrow key chooses the line the list
// shows as current (the first one once the list has the focus) instead of
// moving past it.
bool EditarRemessaRetornoScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress && m_list->selectedItems().isEmpty()
        && m_list->currentItem()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            m_list->setCurrentItem(m_list->currentItem(), QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EditarRemessaRetornoScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        act();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zel
