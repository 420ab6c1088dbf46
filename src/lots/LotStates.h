#pragma once

#include "base/Centavos.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace zel {

class AppContext;
struct CompanyInUse;

// The lots of the company in use as a month follows them: how many debits
// each has, their total, and how far its remittance went.
class LotStates {
public:
    enum class State {
        NoRemittance,   // "sem remessa": no remittance was written
        Waiting,        // "aguardando transmissão": its file waits in the pickup folder
        Transmitted,    // "transmitido": written, taken from the pickup folder, no answer yet
        PartlyReturned, // "retornado em parte": some debits answered by a return
        Returned,       // "retornado": every debit answered
    };
    struct Lot {
        qint32 number = 0;
        QDate created; // its first creation day
        qint64 debits = 0;
        std::optional<Centavos> total; // nothing when no debit has a value
        State state = State::NoRemittance;
    };

    // The lots of `company`, the highest number first, from the totals kept
    // per lot. Throws SqlError.
    static QList<Lot> of(const AppContext &context, const CompanyInUse &company);
    static QString text(State state);

private:
    static State stateOf(const AppContext &context, const CompanyInUse &company, const Lot &lot, qint64 answered);
};

} // namespace zel
