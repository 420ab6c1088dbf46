#pragma once

#include <QString>

namespace zel {

// What the file picker (Editar_Remessa_Retorno) is opened for; the numbers
// are the modes of its screen requests, as the menu asks for them, and what
// the file viewer it opens is told.
enum class FilePickerMode {
    ConsultarRemessa = 1,
    ConsultarRetorno,
    Bordero,
    Critica,
    Reimpressao,
};

// The request's mode of `mode`.
inline QString modeText(FilePickerMode mode)
{
    return QString::number(int(mode));
}

// The mode of a request; ConsultarRemessa for a mode the picker does not know.
inline FilePickerMode filePickerMode(const QString &mode)
{
    bool ok = false;
    const int number = mode.toInt(&ok);
    return ok && number >= int(FilePickerMode::ConsultarRemessa) && number <= int(FilePickerMode::Reimpressao)
        ? FilePickerMode(number)
        : FilePickerMode::ConsultarRemessa;
}

} // namespace zel
