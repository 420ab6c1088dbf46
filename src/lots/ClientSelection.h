#pragma once

#include "app/ScreenStep.h"
#include "base/Progress.h"
#include "frame/RegisterList.h"
#include "lots/LotTarget.h"

namespace zel {

// The client selection (Seleciona_Clientes, "SELECIONA CLIENTES"): every
// client with its stored mark CL_Selecionado ("SIM" / "NAO"), sorted by a
// column title (RegisterList::sortBy), the total of all clients
// (RegisterList::total), and the lot generation from the marks on leaving.
// The screen calls activate() on activation, toggle(row) on a click on a
// row, markAll(true) for "SIM <Todos>", markAll(false) for "NÃO <Todos>",
// and leave() on Esc / "Sai&r", doing the step it returns.
class ClientSelection final : public RegisterList {
public:
    ClientSelection(AppContext &context, LotTarget target);

    // The box "Selecionados:": how many clients are marked "SIM", and one
    // blank; empty after an error was shown.
    QString marked();
    // Flips the row's mark ("SIM" -> "NAO", anything else -> "SIM") and
    // stores it; the model is read again. False after an error was shown.
    bool toggle(int row);
    // One UPDATE of every client; the model is read again.
    bool markAll(bool selected);
    // Asks kCreateQuestion; on Yes runs the generation from the marks. The
    // screen closes on No, and opens Lista_Lote on the lot generated, then
    // closes; it stays when no lot was generated.
    ScreenStep leave(const Progress &progress);

    static ListDefinition definition();
    // "Deseja criar um novo lote agora?" CR LF "Usando os clientes selecionados."
    static const QString kCreateQuestion;

protected:
    Search searchSpec() const override;
    std::optional<QString> dependency(const QVariant &key) override;

private:
    LotTarget m_target;
};

} // namespace zel
