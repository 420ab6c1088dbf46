#pragma once

#include <QString>

namespace zel {

// What the lot register (Lista_Reg_Lote) is opened for; the numbers are the
// modes of its screen requests, as the menu and the new lot ask for them.
enum class LotRegisterMode {
    None = 0,
    Consult = 1,
    Delete = 2,
    Repeat = 3,     // repeat a lot's clients in the new lot handed over
    Remittance = 4, // write a lot's remittance; F11 consults
};

// The request's mode of `mode`.
inline QString modeText(LotRegisterMode mode)
{
    return QString::number(int(mode));
}

// The mode of a request; None for a mode the register does not know.
inline LotRegisterMode lotRegisterMode(const QString &mode)
{
    for (const LotRegisterMode known :
         {LotRegisterMode::Consult, LotRegisterMode::Delete, LotRegisterMode::Repeat, LotRegisterMode::Remittance}) {
        if (mode == modeText(known))
            return known;
    }
    return LotRegisterMode::None;
}

} // namespace zel
