/*
 * Prints the lots of one company as tab-separated lines. The session is opened and the company
 * selected before the lots are read, and a failure in either step ends the run before a line is
 * printed.
 */
#include "batch/LotesCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchCompany.h"
#include "batch/BatchSession.h"
#include "lots/LotStates.h"

namespace zel {

int runLotes(BatchSession &session, const BatchArguments &arguments)
{
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    if (!BatchCompany::use(session, int16_t(arguments.number("empresa"))))
        return BatchSession::kRefused;
    // Lines come out in the order LotStates::of returns them. A company without lots prints
    // nothing and still succeeds.
    for (const LotStates::Lot &lot : LotStates::of(session.context(), session.context().company())) {
        ConsoleMessages::print(QString::number(lot.number) + u'\t' + lot.created.toString(QStringLiteral("dd/MM/yyyy"))
                               + u'\t' + QString::number(lot.debits) + u'\t'
                               + (lot.total ? lot.total->shown() : QString()) + u'\t' + LotStates::text(lot.state));
    }
    return BatchSession::kSuccess;
}

} // namespace zel
