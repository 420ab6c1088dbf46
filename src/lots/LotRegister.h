#pragma once

#include "app/LotRegisterMode.h"
#include "app/ScreenStep.h"
#include "base/Progress.h"
#include "frame/RegisterList.h"
#include "lots/LotTarget.h"

#include <optional>

namespace zel {

// The lot register (Lista_Reg_Lote, "REGISTRO DE LOTES"): one row per lot
// of the company in use, creation day and movement code, with its total,
// the highest lot first. Modes: consult, delete, repeat a lot as the
// new one handed over, write the remittance (and consult with F11).
// The screen calls activate() on activation and act(row, progress) for the
// action button (F10), doing the step it returns, and consult(row) for F11 in
// mode Remittance. Captions: actionCaption(). The activation after
// an action puts the cursor back on the group acted on, wherever the groups
// gathered again place it, or on the row in its place when it is gone.
class LotRegister final : public RegisterList {
public:
    enum Column { Lote, Criacao, Empresa, Movimento, Total };

    // `newLot` is the lot to be generated in mode Repeat.
    LotRegister(AppContext &context, LotRegisterMode mode, LotTarget newLot = {});

    LotRegisterMode mode() const { return m_mode; }
    // Gathers the groups of the company in use, then the list's activation.
    int activate() override;
    // Line 1 of the action button: "&Consultar", "&Excluir" or "&Gerar".
    QString actionCaption() const;

    // The action button of the mode: what the screen opens, and whether it closes.
    ScreenStep act(int row, const Progress &progress);
    // Consult, and F11 of Remittance: Lista_Lote on the row's lot;
    // kNothingToConsult for an empty list.
    std::optional<ScreenRequest> consult(int row) override;
    // Delete: deletes exactly the group of the row in one transaction
    // (refused with kLocked while the lot is locked), then the local
    // remittance copy when no row of the lot remains. True when deleted.
    bool deleteLot(int row);
    // Mode 3: the generation from the row's lot. Once it was generated the
    // screen opens Lista_Lote on the new lot, then closes.
    ScreenStep repeat(int row, const Progress &progress);
    // Remittance: RemittanceGeneration for the row's lot.
    void sendRemittance(int row);

    qint32 lotOf(int row) const;

    static ListDefinition definition();
    static const QString kNothingToConsult; // "Não há lote a consultar..."
    static const QString kNothingToDelete;  // "Não há lote a excluir..."
    static const QString kNothingToRepeat;
    static const QString kNothingToSend;
    static const QString kLocked;
    // The local copy could not be removed: + its path, CR LF, the reason.
    static const QString kCopyNotRemoved;
    // "Confirma a exclusão do lote: " + the lot in six digits
    static QString confirmDelete(qint32 lot);

protected:
    Search searchSpec() const override;
    std::optional<QString> dependency(const QVariant &key) override;

private:
    // A group of the register, as the cursor stood on it at an action.
    struct ActedOn {
        int row;
        QVariant lot;
        QVariant created;
        QVariant movement;
    };

    // Fills the temporary table the grid reads (one row per group). Throws SqlError.
    void gather();
    void removeLocalCopy(qint32 lot);
    void remember(int row);
    // The row of the group acted on, after an activation gathered the groups again.
    int rowActedOn(const ActedOn &acted);

    LotRegisterMode m_mode;
    LotTarget m_newLot;
    std::optional<ActedOn> m_actedOn;
};

} // namespace zel
