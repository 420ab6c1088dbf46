#pragma once

#include "frame/screens/ListScreen.h"
#include "lots/ClientSelection.h"

class QLabel;
class QLineEdit;

namespace zel {

// Seleciona_Clientes: every client with its stored mark; a click on a row
// (or Space on it; a double click counts once) turns its mark over, "SIM
// <Todos>" and "NÃO <Todos>" set every client's mark, the box "Selecionados:"
// counts the marked ones, and leaving offers to create the lot from them.
class SelecionaClientesScreen final : public ListScreen {
    Q_OBJECT

public:
    SelecionaClientesScreen(AppContext &context, const ScreenRequest &request, QWidget *parent = nullptr);

protected:
    void adjustTotals() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ClientSelection &clients() { return static_cast<ClientSelection &>(*m_list); }
    void toggle(int row);
    void markAll(bool selected);
    void leave();

    QLabel *m_progress = nullptr;
    QLineEdit *m_marked = nullptr;
    // The click under way ends a double click.
    bool m_secondOfDouble = false;
};

} // namespace zel
