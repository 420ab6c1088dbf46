#pragma once

namespace zel {

class ScreenRegistry;

// Registers every screen the program has: the program's own composition of its layers.
void registerAllScreens(ScreenRegistry &registry);

} // namespace zel
