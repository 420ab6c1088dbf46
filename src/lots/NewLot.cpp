#include "lots/NewLot.h"

#include "app/AppContext.h"
#include "app/LotRegisterMode.h"
#include "app/ScreenNames.h"
#include "database/SqlError.h"
#include "lots/LotNumber.h"

namespace zel {

NewLot::NewLot(AppContext &context)
    : m_context(context)
{
}

QString NewLot::proposal()
{
    try {
        const std::optional<qint32> next = LotNumber::proposal(m_context.database());
        return next ? QString::number(*next) : QString();
    } catch (const SqlError &error) {
        m_context.messages().show(Message::plain(error.text()));
        return {};
    }
}

NewLot::Outcome NewLot::confirm(QString &number, Selection selection, int16_t movement, const Progress &progress)
{
    Messages &messages = m_context.messages();
    const QSqlDatabase db = m_context.database();
    try {
        // A blank field stands for the proposal the screen could not make.
        if (number.trimmed().isEmpty() && !LotNumber::proposal(db)) {
            messages.show(Message::plain(LotNumber::kNoneLeft));
            return Outcome::FocusNumber;
        }
    } catch (const SqlError &error) {
        messages.show(Message::plain(error.text()));
        return Outcome::Refused;
    }
    number = LotNumber::normalized(number);
    const std::optional<qint32> lot = LotNumber::parse(number);
    if (!lot) {
        messages.show(Message::plain(LotNumber::kInvalid));
        return Outcome::FocusNumber;
    }
    const LotTarget target{*lot, m_context.company().code, movement};
    try {
        if (LotNumber::exists(db, target.company, target.lot)) {
            messages.show(Message::plain(LotNumber::kExists));
            return Outcome::Refused;
        }
    } catch (const SqlError &error) {
        messages.show(Message::plain(error.text()));
        return Outcome::Refused;
    }
    switch (selection) {
    case Selection::AllClients: {
        const LotGeneration::Result generated =
            LotGeneration(m_context, target).run(LotGeneration::Source::AllClients, progress);
        if (generated.outcome != LotGeneration::Outcome::Generated)
            return Outcome::Refused;
        m_next = *generated.next;
        return Outcome::Close;
    }
    case Selection::SameAsLot:
        m_next = target.request(ScreenNames::Lista_Reg_Lote, LotRegisterMode::Repeat);
        return Outcome::Open;
    case Selection::Choose:
        m_next = target.request(ScreenNames::Seleciona_Clientes);
        return Outcome::Open;
    }
    return Outcome::Refused;
}

} // namespace zel
