/*
 * Ties three screen names to the functions that build them. Each function gets the context, the
 * request and the parent widget, and only the folder selection reads the request.
 */
#include "app/screens/AppScreens.h"

#include "app/ScreenNames.h"
#include "app/screens/ParametrosScreen.h"
#include "app/screens/ScreenRegistry.h"
#include "app/screens/SelecionarCaminhoScreen.h"
#include "app/screens/TelaFinalScreen.h"

namespace zel {

void registerAppScreens(ScreenRegistry &registry)
{
    registry.add(ScreenNames::Parametros, [](AppContext &context, const ScreenRequest &, QWidget *parent) {
        return new ParametrosScreen(context, parent);
    });
    registry.add(ScreenNames::Selecionar_Caminho,
                 [](AppContext &context, const ScreenRequest &request, QWidget *parent) {
                     // modeAs() throws std::logic_error before the screen is constructed if the
                     // request lacks this mode.
                     return new SelecionarCaminhoScreen(context, request.modeAs<FolderPicker::Mode>(), parent);
                 });
    registry.add(ScreenNames::Tela_Final, [](AppContext &context, const ScreenRequest &, QWidget *parent) {
        return new TelaFinalScreen(context, parent);
    });
}

} // namespace zel
