/*
 * Puts a RegisterList on screen with a button bar, the grid on the list's model and a footer.
 * Hints have to be set before build(), which reads them, while addTotalBox() and addUnderGrid()
 * need the layouts that build() creates. Showing the screen and coming back from another one both
 * queue activate(), which reloads the list, refreshes totals and columns and places the cursor.
 * Command keys work by clicking their buttons, so a disabled button blocks its key too.
 */
#include "frame/screens/ListScreen.h"

#include "frame/screens/ListGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

ListScreen::ListScreen(std::unique_ptr<RegisterList> list, QWidget *parent)
    : QDialog(parent)
    , m_list(std::move(list))
    , m_bar(new QHBoxLayout)
    , m_hints{QStringLiteral("Ordenar: Clique sobre o título da coluna.")}
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_grid = new ListGrid(this);
    m_grid->setModel(&m_list->model());
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &ListScreen::sortBy);
}

QPushButton *ListScreen::addButton(const QString &name, const QString &design, const QString &activated, int key,
                                   std::function<void()> action)
{
    auto *button = new QPushButton(design, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumHeight(2 * button->fontMetrics().height() + 12);
    connect(button, &QPushButton::clicked, this, std::move(action));
    // keyPressEvent() looks up the key here and activate() swaps in the second caption; a key of 0
    // or an empty caption opts out.
    m_buttons.append({button, activated, key});
    m_bar->addWidget(button);
    return button;
}

void ListScreen::addRegisterButtons()
{
    addButton(QStringLiteral("Pesquisa"), QStringLiteral("&Pesquisa(F4)"), {}, Qt::Key_F4, [this] { search(); });
    addButton(QStringLiteral("Excluir"), QStringLiteral("&Excluir(Del)"), QStringLiteral("&Excluir\r\n< Del >"),
              Qt::Key_Delete, [this] { remove(); });
    addButton(QStringLiteral("Consultar"), QStringLiteral("&Consultar"), QStringLiteral("&Consultar\r\n< F12 >"),
              Qt::Key_F12, [this] { consult(); });
    addButton(QStringLiteral("Incluir"), QStringLiteral("&Incluir(Ins)"), QStringLiteral("&Incluir\r\n< Ins >"),
              Qt::Key_Insert, [this] { include(); });
    // The key is 0 because Esc takes its own path: keyPressEvent() calls reject(), which clicks
    // m_exit.
    m_exit = addButton(QStringLiteral("Sair"), QStringLiteral("Sai&r(Esc)"), QStringLiteral("Sai&r\r\n< Esc >"), 0,
                       [this] { closeList(); });
}

void ListScreen::setHints(const QStringList &lines, HintPlace place)
{
    m_hints = lines;
    m_hintPlace = place;
}

void ListScreen::setUnsorted()
{
    disconnect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &ListScreen::sortBy);
    m_grid->horizontalHeader()->setSectionsClickable(false);
}

void ListScreen::build(const QString &title, const QString &totalLabel)
{
    setWindowTitle(title);
    m_bar->addStretch();
    m_layout = new QVBoxLayout(this);
    auto *hint = new QLabel(m_hints.join(u'\n'), this);
    hint->setObjectName(QStringLiteral("Hint"));
    if (m_hintPlace == HintPlace::TopBar) {
        m_bar->addWidget(hint);
        m_bar->addStretch();
    }
    m_layout->addLayout(m_bar);
    m_layout->addWidget(m_grid);
    // Has to exist before the total box is made, because addTotalBox() appends to it.
    m_footer = new QHBoxLayout;
    if (m_hintPlace == HintPlace::UnderGrid)
        m_footer->addWidget(hint);
    m_footer->addStretch();
    if (!totalLabel.isEmpty())
        m_total = addTotalBox(QStringLiteral("Total"), totalLabel, QStringLiteral("0000000000"));
    m_layout->addLayout(m_footer);
    // logicalDpiX() is pixels per inch, so column widths count in 1/1440 inch: a width of 2880 at
    // 96 dpi gives 2880 * 96 / 1440 = 192 pixels.
    int width = 0;
    for (const ListColumn &column : m_list->model().definition().columns)
        width += column.width * logicalDpiX() / 1440;
    resize(qMax(width + 60, m_bar->sizeHint().width() + 24), 480);
}

QLineEdit *ListScreen::addTotalBox(const QString &name, const QString &label, const QString &widest)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(widest) + 12);
    m_footer->addWidget(new QLabel(label, this));
    m_footer->addWidget(box);
    return box;
}

void ListScreen::addUnderGrid(QWidget *widget)
{
    // Inserting right below the grid means that a second widget lands above the one added before
    // it.
    m_layout->insertWidget(m_layout->indexOf(m_grid) + 1, widget);
}

int ListScreen::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    // Without a current cell the first row stands in, so -1 comes back only for an empty list.
    return current.isValid() ? current.row() : (m_list->isEmpty() ? -1 : 0);
}

void ListScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window sends a spontaneous event, which does not reload the list.
    if (!event->spontaneous())
        scheduleActivation();
}

// Queued, so that a screen the activation opens runs from the event loop
// and a chain of returns never nests.
void ListScreen::scheduleActivation()
{
    // Requests made before the event loop runs again collapse into one activation.
    if (m_activationQueued)
        return;
    m_activationQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset before activate() runs, so a request made during it queues another activation
            // and is not lost.
            m_activationQueued = false;
            // The screen may have been closed since the call was queued.
            if (isVisible())
                activate();
        },
        Qt::QueuedConnection);
}

void ListScreen::activate()
{
    for (const Button &button : std::as_const(m_buttons)) {
        if (!button.activated.isEmpty())
            button.button->setText(button.activated);
    }
    // The reload comes first because the total and the row number depend on its result.
    const int row = m_list->activate();
    adjustTotals();
    adjustColumns();
    moveTo(row);
}

void ListScreen::adjustColumns()
{
    const QList<ListColumn> &columns = m_list->model().definition().columns;
    QHeaderView *header = m_grid->horizontalHeader();
    for (int column = 0; column < columns.size(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->setSectionHidden(column, columns[column].width == 0);
        header->resizeSection(column, columns[column].width * logicalDpiX() / 1440);
    }
    showOrder();
    m_grid->setFocus();
}

// The title of the column the list is sorted by shows the direction: the
// shown column of the order's field (a hidden copy of it shows nothing).
void ListScreen::showOrder()
{
    const ListDefinition &definition = m_list->model().definition();
    // A list that is not sortable shows the column and direction fixed in its definition. A
    // sortable one shows an ascending mark on the first shown column whose field is the model's
    // order, or no mark when there is none.
    int sorted = definition.fixedOrderColumn;
    Qt::SortOrder direction = definition.fixedOrderDirection;
    if (definition.sortable) {
        sorted = -1;
        direction = Qt::AscendingOrder;
        for (int column = 0; column < definition.columns.size() && sorted < 0; ++column) {
            if (definition.columns[column].width > 0 && definition.columns[column].field == m_list->model().order())
                sorted = column;
        }
    }
    QHeaderView *header = m_grid->horizontalHeader();
    header->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0)
        header->setSortIndicator(sorted, direction);
}

void ListScreen::adjustTotals()
{
    // There is no total box when build() was given an empty label.
    if (m_total)
        m_total->setText(m_list->total());
}

void ListScreen::moveTo(int row)
{
    if (row < 0)
        return;
    // On a shown column: the grid moves no cursor that stands on a hidden one.
    const QList<ListColumn> &columns = m_list->model().definition().columns;
    int column = 0;
    // With widths 0, 0 and 1200 this stops at column 2. The bound ends the search on the last
    // column when all are hidden.
    while (column + 1 < columns.size() && columns[column].width == 0)
        ++column;
    const QModelIndex index = m_list->model().index(row, column);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void ListScreen::sortBy(int column)
{
    m_list->sortBy(column);
    if (!m_list->isEmpty())
        moveTo(0);
    // A header click can move Qt's own sort mark even when the list refuses to sort, so the mark
    // is set again from the actual order.
    adjustColumns();
}

void ListScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    for (const Button &button : std::as_const(m_buttons)) {
        // A hidden button gives up its key, while a disabled one still takes it and click() does
        // nothing.
        if (button.key != 0 && event->key() == button.key && !button.button->isHidden()) {
            button.button->click();
            return;
        }
    }
    // Keys that no button claims stop here, so QDialog's own handling of Enter and Esc does not
    // run.
    event->accept();
}

// Esc and the close box run the exit button, and do nothing while it is disabled.
void ListScreen::reject()
{
    if (m_exit && m_exit->isEnabled())
        m_exit->click();
}

void ListScreen::closeList()
{
    m_list->close();
    // The base version is named because this class's reject() clicks the exit button, which would
    // lead back here.
    QDialog::reject();
}

void ListScreen::openAndReturn(const std::optional<ScreenRequest> &request)
{
    // The result reaches the list before the activation is queued, so activate() finds the key to
    // return to.
    if (request)
        m_list->returned(m_list->screens().open(*request));
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    scheduleActivation();
}

void ListScreen::search()
{
    if (const std::optional<int> row = m_list->search())
        moveTo(*row);
}

void ListScreen::remove()
{
    if (m_list->isEmpty()) {
        // Called just for its message: RegisterList::remove() leaves before it reads a key, so the
        // -1 is not used as a row.
        m_list->remove(-1);
        return;
    }
    if (m_list->remove(currentRow()))
        moveTo(m_list->isEmpty() ? -1 : 0);
    // Done after a refusal as well; adjustColumns() also gives the focus back to the grid.
    adjustTotals();
    adjustColumns();
}

void ListScreen::include()
{
    // The wait cursor ends when an EditScreen shows itself, or at the latest in openAndReturn().
    QApplication::setOverrideCursor(Qt::WaitCursor);
    openAndReturn(m_list->include());
}

void ListScreen::consult()
{
    openAndReturn(m_list->consult(currentRow()));
}

} // namespace zel
