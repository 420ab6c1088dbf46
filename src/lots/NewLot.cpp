/*
 * Proposes a number for a new lot and, once it is confirmed, either generates the lot or hands it
 * to the screen that continues. confirm() settles the number first, then checks that the lot is
 * free, and only then follows the selection. The screen to open is left in m_next, which is set
 * just before an Open or Close is returned and keeps its earlier value otherwise.
 */
#include "lots/NewLot.h"

#include "app/AppContext.h"
#include "app/LotRegisterMode.h"
#include "app/ScreenNames.h"
#include "database/ShowingFailure.h"
#include "lots/LotNumber.h"

namespace zel {

NewLot::NewLot(AppContext &context)
    : m_context(context)
{
}

QString NewLot::proposal()
{
    return showingFailure(m_context.messages(), QString(), [this] {
        const std::optional<qint32> next = LotNumber::proposal(m_context.database());
        return next ? QString::number(*next) : QString();
    });
}

NewLot::Outcome NewLot::confirm(QString &number, Selection selection, int16_t movement, const Progress &progress)
{
    Messages &messages = m_context.messages();
    const QSqlDatabase db = m_context.database();
    // A blank field stands for the proposal the screen could not make.
    const std::optional<Outcome> noneLeft =
        showingFailure(messages, std::optional(Outcome::Refused), [&]() -> std::optional<Outcome> {
            // A typed number skips the proposal query; a blank one passes as long as some number
            // can still be proposed.
            if (!number.trimmed().isEmpty() || LotNumber::proposal(db))
                return std::nullopt;
            messages.show(Message::plain(LotNumber::kNoneLeft));
            return Outcome::FocusNumber;
        });
    if (noneLeft)
        return *noneLeft;
    // Written back to the caller's text before any check, so the field shows the normalized number
    // even when it is refused.
    number = LotNumber::normalized(number);
    const std::optional<qint32> lot = LotNumber::parse(number);
    if (!lot) {
        messages.show(Message::plain(LotNumber::kInvalid));
        return Outcome::FocusNumber;
    }
    const LotTarget target{*lot, m_context.company().code, movement};
    // The fallback is true, so a failed query refuses the lot just as an existing number does.
    const bool refused = showingFailure(messages, true, [&] {
        if (!LotNumber::exists(db, target.company, target.lot))
            return false;
        messages.show(Message::plain(LotNumber::kExists));
        return true;
    });
    if (refused)
        return Outcome::Refused;
    switch (selection) {
    // This selection generates the lot at once; the two below only pass the target on to another
    // screen.
    case Selection::AllClients: {
        const LotGeneration::Result generated =
            LotGeneration(m_context, target).run(LotGeneration::Source::AllClients, progress);
        // Any other outcome leaves m_next untouched, and the generation's next screen is read only
        // after success.
        if (generated.outcome != LotGeneration::Outcome::Generated)
            return Outcome::Refused;
        m_next = *generated.next;
        return Outcome::Close;
    }
    case Selection::SameAsLot:
        m_next = ScreenRequest::carrying(ScreenNames::Lista_Reg_Lote, target, LotRegisterMode::Repeat);
        return Outcome::Open;
    case Selection::Choose:
        m_next = ScreenRequest::carrying(ScreenNames::Seleciona_Clientes, target);
        return Outcome::Open;
    }
    return Outcome::Refused;
}

} // namespace zel
