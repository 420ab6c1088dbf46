#pragma once

namespace zel {

// What the file picker (Editar_Remessa_Retorno) is opened for, as the menu
// asks for it; the file viewer it opens is told it too.
enum class FilePickerMode {
    ConsultarRemessa = 1,
    ConsultarRetorno,
    Bordero,
    Critica,
    Reimpressao,
};

} // namespace zel
