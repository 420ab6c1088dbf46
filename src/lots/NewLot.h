#pragma once

#include "app/ScreenRequest.h"
#include "base/Progress.h"
#include "lots/LotGeneration.h"

#include <QString>

namespace zel {

class AppContext;

// The rules of the new-lot screen (Tipo_Selecao, "TIPO DE SELEÇÃO").
// The screen calls proposal() at every activation and confirm() on F10.
class NewLot {
public:
    // The option of the frame "Tipo de Seleção".
    enum class Selection {
        AllClients, // "Todos os Clientes"
        SameAsLot,  // "Os Mesmos Clientes da Última Seleção": Lista_Reg_Lote to repeat a lot
        Choose,     // "Selecionar": Seleciona_Clientes
    };
    enum class Outcome {
        FocusNumber, // the number was refused: focus the field
        Refused,     // a message refused the lot: stay as the screen stands, the number kept
        Open,        // the screen opens next(); once it closes, stay open (activate again: a fresh proposal)
        Close,       // a lot was generated: the screen opens next() on it, then closes
    };

    explicit NewLot(AppContext &context);

    // The proposed number for the field; empty after an error was shown
    // (or when no number is left below 99999).
    QString proposal();
    // F10: `number` is the field's text and comes back as the field must show
    // it ("1" for blank; blank stays blank, refused with LotNumber::kNoneLeft,
    // when the lot 99999 exists and no number can be proposed). `movement` is 0 "Débito Normal", 1 "Cancelamento de
    // Débito". Progress goes to the screen's progress label.
    Outcome confirm(QString &number, Selection selection, int16_t movement, const Progress &progress);
    // The screen to open after an Open or a Close.
    const ScreenRequest &next() const { return m_next; }

private:
    AppContext &m_context;
    ScreenRequest m_next;
};

} // namespace zel
