/*
 * Lets the user mark clients and, on leaving, hands the marks to ClientSelection, which may run a
 * long generation. Clicks and Space both end in toggle, and the two bulk buttons in markAll; each
 * refreshes the totals and columns after a real change. The event filter works together with the
 * click handler through m_secondOfDouble to make a double click count once. Leaving runs the job
 * with input blocked, then follows the step it returns.
 */
#include "lots/screens/SelecionaClientesScreen.h"

#include "lots/screens/GenerationProgress.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <utility>

namespace zel {

SelecionaClientesScreen::SelecionaClientesScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : ListScreen(std::make_unique<ClientSelection>(context, request.argumentAs<LotTarget>()), parent)
{
    setObjectName(QStringLiteral("Seleciona_Clientes"));
    addButton(QStringLiteral("SimTodos"), QStringLiteral("SIM <Todos>"), {}, 0, [this] { markAll(true); });
    addButton(QStringLiteral("NaoTodos"), QStringLiteral("NÃO <Todos>"), {}, 0, [this] { markAll(false); });
    // The exit button goes through leave and not straight to closeList, because leaving is what
    // starts the work on the marked clients.
    m_exit = addButton(QStringLiteral("Sair"), QStringLiteral("Sai&r (Esc)"), QStringLiteral("Sai&r\r\n< Esc >"), 0,
                       [this] { leave(); });
    setHints({QStringLiteral("Clique sobre o título da coluna para Ordena-la."),
              QStringLiteral("Clique na linha para selecionar o cliente.")},
             HintPlace::TopBar);
    build(QStringLiteral("SELECIONA CLIENTES"), QStringLiteral("Total de Clientes:"));
    m_marked =
        addTotalBox(QStringLiteral("Selecionados"), QStringLiteral("Selecionados:"), QStringLiteral("0000000000"));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("Progresso"));
    addUnderGrid(m_progress);
    connect(grid(), &QTableView::clicked, this, [this](const QModelIndex &index) {
        // Reads the flag and clears it in one step. In a double click the first release toggles,
        // the second press sets the flag, and the second release is skipped here.
        if (!std::exchange(m_secondOfDouble, false))
            toggle(index.row());
    });
    // Keys arrive at the table itself but mouse events at its viewport, so both need the filter.
    grid()->installEventFilter(this);
    grid()->viewport()->installEventFilter(this);
}

// Space turns the current row's mark over as a click does. The click that
// ends a double click is not counted, so that the click before it counts alone.
bool SelecionaClientesScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        toggle(currentRow());
        // Space is consumed here so that the table does not handle it too. With Shift or another
        // modifier held it passes on.
        return true;
    }
    // A plain press clears the flag, so one left over from a double click that produced no click
    // cannot swallow the next click. The events themselves are not consumed.
    if (watched == grid()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_secondOfDouble = false;
        else if (event->type() == QEvent::MouseButtonDblClick)
            m_secondOfDouble = true;
    }
    return ListScreen::eventFilter(watched, event);
}

void SelecionaClientesScreen::adjustTotals()
{
    ListScreen::adjustTotals();
    m_marked->setText(clients().marked());
}

void SelecionaClientesScreen::toggle(int row)
{
    // When the mark was not changed, the totals and the cursor stay as they are.
    if (!clients().toggle(row))
        return;
    adjustTotals();
    adjustColumns();
    moveTo(row);
}

void SelecionaClientesScreen::markAll(bool selected)
{
    // Kept from before the marking so that the cursor returns to the same row number afterwards.
    const int row = currentRow();
    if (!clients().markAll(selected))
        return;
    adjustTotals();
    adjustColumns();
    moveTo(row);
}

void SelecionaClientesScreen::leave()
{
    adjustColumns();
    // The job runs to its end inside this call, with its progress in the label under the grid, and
    // the returned step is acted on only once input is accepted again.
    const ScreenStep step =
        runGeneration(this, m_progress, [this](const Progress &progress) { return clients().leave(progress); });
    // Opening and closing are independent: a step may ask for either, both or neither. With both,
    // the next screen is opened before this one closes.
    if (step.open)
        m_list->screens().open(*step.open);
    if (step.closes)
        closeList();
}

} // namespace zel
