/*
 * Lists clients for one lot and lets the user choose one by click or Enter, both of which go
 * through pick. A successful choice is kept in the ClientPicker and the list closes; handedBack
 * then reads it from there. The close button skips pick, so it chooses nothing.
 */
#include "lots/screens/Form2Screen.h"

#include "lots/LotTarget.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

namespace zel {

Form2Screen::Form2Screen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : ListScreen(std::make_unique<ClientPicker>(context, request.argumentAs<LotTarget>().lot), parent)
{
    setObjectName(QStringLiteral("Form2"));
    addButton(QStringLiteral("Pesquisa"), QStringLiteral("&Pesquisa(F4)"), {}, Qt::Key_F4, [this] { search(); });
    m_exit = addButton(QStringLiteral("Fechar"), QStringLiteral("&Fechar"), {}, 0, [this] { closeList(); });
    setUnsorted();
    setHints({}, HintPlace::UnderGrid);
    build(QStringLiteral("Clientes"), {});
    connect(grid(), &QTableView::clicked, this, [this](const QModelIndex &index) { pick(index.row()); });
}

void Form2Screen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pick(currentRow());
        // Enter ends here and does not also reach the list's own key handling.
        return;
    }
    ListScreen::keyPressEvent(event);
}

ScreenResult Form2Screen::handedBack() const
{
    return ScreenResult::choice(picker().chosen());
}

void Form2Screen::pick(int row)
{
    // When the picker refuses the row, the list stays open for another try.
    if (picker().choose(row))
        closeList();
}

} // namespace zel
