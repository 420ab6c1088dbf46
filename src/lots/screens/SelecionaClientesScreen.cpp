#include "lots/screens/SelecionaClientesScreen.h"

#include "lots/screens/GenerationProgress.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace zel {

SelecionaClientesScreen::SelecionaClientesScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : ListScreen(std::make_unique<ClientSelection>(context, LotTarget::of(request)), parent)
{
    setObjectName(QStringLiteral("Seleciona_Clientes"));
    addButton(QStringLiteral("SimTodos"), QStringLiteral("SIM <Todos>"), {}, 0, [this] { markAll(true); });
    addButton(QStringLiteral("NaoTodos"), QStringLiteral("NÃO <Todos>"), {}, 0, [this] { markAll(false); });
    m_exit = addButton(QStringLiteral("Sair"), QStringLiteral("Sai&r (Esc)"), QStringLiteral("Sai&r\r\n< Esc >"), 0,
                       [this] { leave(); });
    setHints({QStringLiteral("Clique sobre o título da coluna para Ordena-la."),
              QStringLiteral("Clique na linha para selecionar o cliente.")},
             HintPlace::TopBar);
    build(QStringLiteral("SELECIONA CLIENTES"), QStringLiteral("Total de Clientes:"));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("Progresso"));
    addUnderGrid(m_progress);
    connect(grid(), &QTableView::clicked, this, [this](const QModelIndex &index) { toggle(index.row()); });
}

void SelecionaClientesScreen::toggle(int row)
{
    if (!clients().toggle(row))
        return;
    adjustColumns();
    moveTo(row);
}

void SelecionaClientesScreen::markAll(bool selected)
{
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
    const bool done =
        runGeneration(this, m_progress, [this](const Progress &progress) { return clients().leave(progress); });
    if (done)
        closeList();
}

} // namespace zel
