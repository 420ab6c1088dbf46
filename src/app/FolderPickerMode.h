#pragma once

namespace zel {

// The parameter the folder picker (Selecionar_Caminho) picks.
enum class FolderPickerMode {
    None = 0, // picks nothing: the drive check alone
    Remittances = 2,
    Returns = 3,
    TransferProgram = 4, // a file
    Reprints = 5,
};

} // namespace zel
