#pragma once

#include "app/ScreenNames.h"

// The names by which the lot screens are opened.
namespace zel::LotScreens {

inline const QString &kTipoSelecao = ScreenNames::Tipo_Selecao;
inline const QString &kSelecionaClientes = ScreenNames::Seleciona_Clientes;
inline const QString &kListaRegLote = ScreenNames::Lista_Reg_Lote;
inline const QString &kListaLote = ScreenNames::Lista_Lote;
inline const QString &kConsultaRegLote = ScreenNames::Consulta_Reg_Lote;
inline const QString &kForm2 = ScreenNames::Form2;

} // namespace zel::LotScreens
