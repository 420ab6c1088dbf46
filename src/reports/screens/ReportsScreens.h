#pragma once

namespace zel {

class ScreenRegistry;

// Registers this layer's screens, by the names other screens open them with.
void registerReportsScreens(ScreenRegistry &registry);

} // namespace zel
