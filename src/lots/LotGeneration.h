#pragma once

#include "app/ScreenStep.h"
#include "base/Message.h"
#include "base/Progress.h"
#include "lots/LotTarget.h"

#include <QString>
#include <functional>

namespace zel {

class AppContext;

// Writes the rows of a new lot from one of three sources, in one
// transaction with the "SIM" marks of "Todos os Clientes": a row that cannot
// be written rolls everything back and shows the engine's error, and no lot
// is to be opened. Progress is reported as (written, total) rows; the screen shows
// "Gerando... Reg: i de n" (progressText) at most every 50 ms.
class LotGeneration {
public:
    enum class Source {
        AllClients,    // marks every client "SIM", then takes the marked ones
        ChosenClients, // the clients marked "SIM"
        PreviousLot,   // the rows of another lot of the same company
    };
    enum class Outcome {
        Generated, // the lot was written: open Lista_Lote on it, then close the calling screen
        Refused,   // no source rows: the error was shown, nothing written
        Cancelled, // Esc on kRepeatValues: nothing written, nothing shown
        Failed,    // the database refused: the error was shown, nothing written
    };

    struct Result {
        Outcome outcome;
        // The rows written once Generated.
        qint64 written = 0;
        // Lista_Lote on the new lot once Generated, for the calling screen to open.
        std::optional<ScreenRequest> next = {};

        // The calling screen opens `next`, then closes, once Generated; else it stays.
        ScreenStep step() const { return {next, outcome == Outcome::Generated}; }
    };

    LotGeneration(AppContext &context, LotTarget target);

    // A step of the caller's own on the rows written, in the same
    // transaction (zel-batch gives them their value and due date); a
    // SqlError it throws fails the generation and keeps nothing.
    using Completion = std::function<void()>;

    // As the screens and zel-batch run it: for PreviousLot first asks
    // kRepeatValues (Esc cancels the generation); then writes, runs
    // `complete` (when given), and says to open Lista_Lote on the new lot.
    Result run(Source source, const Progress &progress, qint32 previousLot = 0, const Completion &complete = {});

    // The writing alone, inside the caller's transaction: the rows written,
    // 0 when the source has none (nothing shown). Throws SqlError.
    qint64 write(Source source, bool copyValues, qint32 previousLot, const Progress &progress);

    // "Gerando... Reg: " + i + " de " + n
    static QString progressText(qint64 written, qint64 total);

    static const QString kRepeatValues; // "Deseja repetir no novo lote," CR "os mesmos valores do lote anterior?"
    static const QString kNoClients;    // "Não há clientes selecionados para" "geração de lote..."
    static const QString kNoRows;       // "Não há parâmentros válidos para" "execução da rotina..."

private:
    AppContext &m_context;
    LotTarget m_target;
};

} // namespace zel
