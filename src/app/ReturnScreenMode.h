#pragma once

namespace zel {

// What the return screen (Processar_Retorno) is opened for, as the menu asks for it.
enum class ReturnScreenMode {
    ProcessReturns = 1,
    ImportClients = 2,
};

} // namespace zel
