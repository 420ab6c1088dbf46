#pragma once

#include "frame/screens/ListScreen.h"
#include "lots/ClientSelection.h"

class QLabel;

namespace zel {

// Seleciona_Clientes: every client with its stored mark; a click on a row
// turns its mark over, "SIM <Todos>" and "NÃO <Todos>" set every client's
// mark, and leaving offers to create the lot from the marked clients.
class SelecionaClientesScreen final : public ListScreen {
    Q_OBJECT

public:
    SelecionaClientesScreen(AppContext &context, const ScreenRequest &request, QWidget *parent = nullptr);

private:
    ClientSelection &clients() { return static_cast<ClientSelection &>(*m_list); }
    void toggle(int row);
    void markAll(bool selected);
    void leave();

    QLabel *m_progress = nullptr;
};

} // namespace zel
