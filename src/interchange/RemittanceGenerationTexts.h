#pragma once

#include <QString>

// The questions of the remittance generation that a caller without a person
// (zel-batch) answers by itself.
namespace zel::RemittanceGenerationTexts {

inline const QString kReplaceQuestion =
    QStringLiteral("Já existe um arquivo gerado para esta remessa...\r\rDeseja substitui-lo?");
inline const QString kConfirmQuestion =
    QStringLiteral("Atenção: Após gerar a remessa, você não poderá mais editar o lote associado a ela, deseja "
                   "continuar?");
// The last line of the question shown when a step fails.
inline const QString kRetryQuestion = QStringLiteral("Deseja tentar novamente?");

} // namespace zel::RemittanceGenerationTexts
