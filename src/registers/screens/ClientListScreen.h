#pragma once

#include "frame/screens/ListScreen.h"

namespace zel {

// Lista_Clientes: every client, searched by account number.
class ClientListScreen final : public ListScreen {
    Q_OBJECT

public:
    ClientListScreen(AppContext &context, const ScreenRequest &request, QWidget *parent = nullptr);
};

} // namespace zel
