/*
 * Sets up the client list over a ClientList, adding the register buttons before build() is given
 * the title and the label of the total.
 */
#include "registers/screens/ClientListScreen.h"

#include "app/ScreenNames.h"
#include "registers/ClientList.h"

namespace zel {

ClientListScreen::ClientListScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : ListScreen(std::make_unique<ClientList>(context), parent)
{
    Q_UNUSED(request);
    setObjectName(ScreenNames::Lista_Clientes);
    addRegisterButtons();
    build(QStringLiteral("CLIENTES"), QStringLiteral("Total de Clientes:"));
}

} // namespace zel
