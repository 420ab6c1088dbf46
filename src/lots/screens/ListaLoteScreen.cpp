/*
 * Shows the debits of one lot with the buttons that change it, and keeps count, sum and column
 * widths in step with those changes. Most changes run through change(), which takes an action,
 * refreshes the display if it reports success and restores the cursor. Editing instead opens
 * another screen and returns. The lock is read again in activate, which switches the buttons
 * collected in m_changing and the notice under the grid.
 */
#include "lots/screens/ListaLoteScreen.h"

#include "lots/LotTarget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zel {

ListaLoteScreen::ListaLoteScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : ListScreen(std::make_unique<LotList>(context, request.argumentAs<LotTarget>().lot), parent)
{
    setObjectName(QStringLiteral("Lista_Lote"));
    // A button that alters the lot must be added to m_changing as well, or it would stay enabled
    // while the lot is locked.
    m_changing << addButton(QStringLiteral("Editar"), QStringLiteral("Editar"), QStringLiteral("&Editar\r\n< F12 >"),
                            Qt::Key_F12, [this] { openAndReturn(lot().consult(currentRow())); });
    // Ignores the row because the single value concerns the lot, not one debit; change() still
    // uses the row to put the cursor back.
    m_changing << addButton(QStringLiteral("ValorUnico"), QStringLiteral("Valor Único"),
                            QStringLiteral("Valor &Único\r\n< F5 >"), Qt::Key_F5,
                            [this] { change([this](int) { return lot().singleValue(); }); });
    m_changing << addButton(QStringLiteral("VencimentoUnico"), QStringLiteral("Vencimento Único"),
                            QStringLiteral("Vencimento Único\r\n< F6 >"), Qt::Key_F6,
                            [this] { change([this](int) { return lot().singleDueDate(); }); });
    addButton(QStringLiteral("Pesquisa"), QStringLiteral("&Pesquisa(F4)"), {}, Qt::Key_F4, [this] { search(); });
    m_changing << addButton(QStringLiteral("IncluirCliente"), QStringLiteral("&Incluir Cliente"),
                            QStringLiteral("&Incluir Cliente\r\n< Ins >"), Qt::Key_Insert,
                            [this] { change([this](int row) { return addClient(row); }); });
    m_changing << addButton(QStringLiteral("ExcluirCliente"), QStringLiteral("&Excluir Cliente"),
                            QStringLiteral("&Excluir Cliente\r\n< Del >"), Qt::Key_Delete,
                            [this] { change([this](int row) { return lot().removeClient(row); }); });
    m_exit = addButton(QStringLiteral("Sair"), QStringLiteral("Sai&r"), QStringLiteral("Sai&r\r\n< Esc >"), 0,
                       [this] { closeList(); });
    setHints({QStringLiteral(" Clique sobre o título da coluna para Ordena-la."),
              QStringLiteral(" Tipo 0 - Débito normal ; 1 - Cancelamento.")},
             HintPlace::UnderGrid);
    build(QStringLiteral("LOTE"), QStringLiteral("Total de Clientes:"));
    // The sample text is as long as the largest total a lot may have, 17 digits with their
    // separators.
    m_valueTotal = addTotalBox(QStringLiteral("ValorTotal"), QStringLiteral("Valor Total:"),
                               QStringLiteral("999.999.999.999.999,99"));
    m_lockNotice = new QLabel(this);
    m_lockNotice->setObjectName(QStringLiteral("Bloqueio"));
    m_lockNotice->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    // Hidden until activate has asked whether the lot is locked.
    m_lockNotice->hide();
    addUnderGrid(m_lockNotice);
}

void ListaLoteScreen::activate()
{
    ListScreen::activate();
    // The lock may have changed while another screen was in front, so buttons, notice and title
    // are all set anew on activation.
    for (QPushButton *button : std::as_const(m_changing))
        button->setEnabled(!lot().locked());
    m_lockNotice->setText(lot().lockNotice());
    m_lockNotice->setVisible(lot().locked());
    setWindowTitle(lot().windowTitle());
}

void ListaLoteScreen::adjustTotals()
{
    ListScreen::adjustTotals();
    m_valueTotal->setText(lot().valueTotal());
}

bool ListaLoteScreen::addClient(int row)
{
    // With no request there is nothing to open and the lot counts as unchanged. Otherwise the
    // picker's result goes to clientPicked, whose answer decides whether the grid is refreshed.
    const std::optional<ScreenRequest> picker = lot().addClient(row);
    return picker && lot().clientPicked(row, m_list->screens().open(*picker));
}

void ListaLoteScreen::change(const std::function<bool(int row)> &action)
{
    // Read before the action, which may add or remove rows and so move the current one.
    const int row = currentRow();
    // A cancelled or refused action leaves totals, columns and cursor as they were.
    if (!action(row))
        return;
    adjustTotals();
    adjustColumns();
    // Removing the last of 10 rows leaves row 9 out of range, so the cursor goes to row 8, the new
    // last one. In an emptied grid the result is -1.
    moveTo(qMin(row, m_list->model().rowCount() - 1));
}

} // namespace zel
