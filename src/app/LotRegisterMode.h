#pragma once

namespace zel {

// What the lot register (Lista_Reg_Lote) is opened for, as the menu and the
// new lot ask for it.
enum class LotRegisterMode {
    Consult = 1,
    Delete = 2,
    Repeat = 3,     // repeat a lot's clients in the new lot handed over
    Remittance = 4, // write a lot's remittance; F11 consults
};

} // namespace zel
