/*
 * Ties the names of the lot screens to the code that creates them, so that they can be opened by
 * name through the registry. It must run before one of these names is requested.
 */
#include "lots/screens/LotsScreens.h"

#include "app/ScreenNames.h"
#include "app/screens/ScreenRegistry.h"
#include "lots/screens/ConsultaRegLoteScreen.h"
#include "lots/screens/Form2Screen.h"
#include "lots/screens/ListaLoteScreen.h"
#include "lots/screens/ListaRegLoteScreen.h"
#include "lots/screens/SelecionaClientesScreen.h"
#include "lots/screens/TipoSelecaoScreen.h"

namespace zel {

void registerLotsScreens(ScreenRegistry &registry)
{
    // This constructor takes no request, so it needs its own factory; the five below take context,
    // request and parent.
    registry.add(ScreenNames::Tipo_Selecao, [](AppContext &context, const ScreenRequest &, QWidget *parent) {
        return new TipoSelecaoScreen(context, parent);
    });
    registry.add<SelecionaClientesScreen>(ScreenNames::Seleciona_Clientes);
    registry.add<ListaRegLoteScreen>(ScreenNames::Lista_Reg_Lote);
    registry.add<ListaLoteScreen>(ScreenNames::Lista_Lote);
    registry.add<Form2Screen>(ScreenNames::Form2);
    registry.add<ConsultaRegLoteScreen>(ScreenNames::Consulta_Reg_Lote);
}

} // namespace zel
