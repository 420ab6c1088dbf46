#pragma once

#include <QString>

namespace zel {

// What the return screen (Processar_Retorno) is opened for; the numbers are
// the modes of its screen requests, as the menu asks for them.
enum class ReturnScreenMode {
    ProcessReturns = 1,
    ImportClients = 2,
};

// The request's mode of `mode`.
inline QString modeText(ReturnScreenMode mode)
{
    return QString::number(int(mode));
}

// The mode of a request; ProcessReturns for any mode but the client import's.
inline ReturnScreenMode returnScreenMode(const QString &mode)
{
    return mode == modeText(ReturnScreenMode::ImportClients) ? ReturnScreenMode::ImportClients
                                                             : ReturnScreenMode::ProcessReturns;
}

} // namespace zel
