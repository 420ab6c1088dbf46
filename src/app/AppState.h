#pragma once

#include <QString>
#include <cstdint>

namespace zel {

// Application-wide values shared by every screen and workflow for one run.
struct AppState {
    int32_t Lote_Atual = 0;
    QString Arquivo_Atual;
    int16_t Modo_Reimpressao = 0;
};

} // namespace zel
