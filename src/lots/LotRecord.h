#pragma once

#include "frame/RegisterEditor.h"

namespace zel {

// The lot record (Consulta_Reg_Lote, "CONSULTANDO..."): one row of a lot by
// its RM_Id ("key" of the request), with the client's name and CPF/CNPJ and
// the return code's description. values() gives every field the screen
// shows by name: kFields plus "Lote" (six digits), "Movimento" ("DÉBITO
// NORMAL" / "CANCELAMENTO DE DÉBITO"), "CL_Nome", "CL_CNPJ_CPF",
// "CR_Descricao"; RM_NSA_Ret in six digits, RM_Vlr_Debito as "##,##0.00".
// The screen calls leftDueDate / leftValue when the focus leaves those
// fields and save() on F10 with RM_Dta_Vencimento and RM_Vlr_Debito typed;
// a Focus result names the field. The save writes due date and value only.
class LotRecord final : public RegisterEditor {
public:
    explicit LotRecord(AppContext &context);

    QVariantMap values() const override;
    SaveResult save(const QVariantMap &typed) override;

    // Leaving the due date: a text of digits only goes through Formata_Data.
    QString leftDueDate(const QString &text);
    // Leaving the value: an amount is shown "##,##0.00".
    static QString leftValue(const QString &text);

    static const QStringList kFields;
    static const QString kDueDate; // "RM_Dta_Vencimento"
    static const QString kValue;   // "RM_Vlr_Debito"
};

} // namespace zel
