/*
 * Registers the return-processing screen under its name, with a factory that takes the mode from
 * the request and builds a new dialog as a child of the given parent.
 */
#include "interchange/screens/InterchangeScreens.h"

#include "app/ScreenNames.h"
#include "app/screens/ScreenRegistry.h"
#include "interchange/screens/ProcessarRetornoScreen.h"

namespace zel {

void registerInterchangeScreens(ScreenRegistry &registry)
{
    registry.add(ScreenNames::Processar_Retorno,
                 [](AppContext &context, const ScreenRequest &request, QWidget *parent) {
                     return new ProcessarRetornoScreen(context, request.modeAs<ReturnScreenMode>(), parent);
                 });
}

} // namespace zel
