/*
 * Fills one registry with the screens of the app, registers, lots, interchange and reports layers,
 * calling the registration function that each layer provides for its own.
 */
#include "ProgramScreens.h"

#include "app/screens/AppScreens.h"
#include "interchange/screens/InterchangeScreens.h"
#include "lots/screens/LotsScreens.h"
#include "registers/screens/RegistersScreens.h"
#include "reports/screens/ReportsScreens.h"

namespace zel {

void registerAllScreens(ScreenRegistry &registry)
{
    registerAppScreens(registry);
    registerRegistersScreens(registry);
    registerLotsScreens(registry);
    registerInterchangeScreens(registry);
    registerReportsScreens(registry);
}

} // namespace zel
