#include "app/screens/ScreenRegistry.h"

#include "app/ScreenNames.h"
#include "interchange/screens/ProcessarRetornoScreen.h"

namespace zel {

// The screens of this layer, by the names other screens open them with.
void registerInterchangeScreens(ScreenRegistry &registry)
{
    registry.add(ScreenNames::Processar_Retorno,
                 [](AppContext &context, const ScreenRequest &request, QWidget *parent) {
                     return new ProcessarRetornoScreen(context, request.mode, parent);
                 });
}

} // namespace zel
