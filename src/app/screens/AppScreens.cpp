#include "app/screens/ScreenRegistry.h"

namespace zel {

// The screens of this layer, by the names other screens open them with.
void registerAppScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}

} // namespace zel
