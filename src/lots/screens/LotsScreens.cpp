#include "app/screens/ScreenRegistry.h"

#include "lots/LotScreens.h"
#include "lots/screens/ConsultaRegLoteScreen.h"
#include "lots/screens/Form2Screen.h"
#include "lots/screens/ListaLoteScreen.h"
#include "lots/screens/ListaRegLoteScreen.h"
#include "lots/screens/SelecionaClientesScreen.h"
#include "lots/screens/TipoSelecaoScreen.h"

namespace zel {

namespace {

template <typename Screen>
ScreenRegistry::Factory factory()
{
    return [](AppContext &context, const ScreenRequest &request, QWidget *parent) -> QDialog * {
        return new Screen(context, request, parent);
    };
}

} // namespace

// The screens of this layer, by the names other screens open them with.
void registerLotsScreens(ScreenRegistry &registry)
{
    registry.add(LotScreens::kTipoSelecao, [](AppContext &context, const ScreenRequest &, QWidget *parent) {
        return new TipoSelecaoScreen(context, parent);
    });
    registry.add(LotScreens::kSelecionaClientes, factory<SelecionaClientesScreen>());
    registry.add(LotScreens::kListaRegLote, factory<ListaRegLoteScreen>());
    registry.add(LotScreens::kListaLote, factory<ListaLoteScreen>());
    registry.add(LotScreens::kForm2, factory<Form2Screen>());
    registry.add(LotScreens::kConsultaRegLote, factory<ConsultaRegLoteScreen>());
}

} // namespace zel
