#pragma once

#include <QString>

// The names by which the lot screens are opened.
namespace zel::LotScreens {

inline const QString kTipoSelecao = QStringLiteral("Tipo_Selecao");
inline const QString kSelecionaClientes = QStringLiteral("Seleciona_Clientes");
inline const QString kListaRegLote = QStringLiteral("Lista_Reg_Lote");
inline const QString kListaLote = QStringLiteral("Lista_Lote");
inline const QString kConsultaRegLote = QStringLiteral("Consulta_Reg_Lote");
inline const QString kForm2 = QStringLiteral("Form2");

} // namespace zel::LotScreens
