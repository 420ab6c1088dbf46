#include "registers/screens/ClientListScreen.h"

#include "registers/ClientList.h"

namespace zel {

ClientListScreen::ClientListScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : ListScreen(std::make_unique<ClientList>(context), parent)
{
    Q_UNUSED(request);
    setObjectName(QStringLiteral("Lista_Clientes"));
    addRegisterButtons();
    build(QStringLiteral("CLIENTES"), QStringLiteral("Total de Clientes:"));
}

} // namespace zel
