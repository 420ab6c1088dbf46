#pragma once

#include <QSqlDatabase>

namespace zel {

// The totals kept beside the debits (ZEL_Lotes per group of the lot
// register, ZEL_Totais_Conta per account for the totals per client) and the
// triggers that keep them in step with ZEL_Remessas, as the delivered
// database holds them. Every failure throws SqlError.
class DebitTotals {
public:
    // Intact: nothing was missing. Created: the totals did not exist and were
    // made from the debits. Rebuilt: they existed but a trigger or a table
    // was missing or not the program's, so they were summed again.
    enum class State { Intact, Created, Rebuilt };

    // Creates what is missing or differs from the program's definition, and
    // sums the totals again when they may have missed a change. Costs a look
    // at the schema when nothing is missing.
    static State ensure(const QSqlDatabase &db);
    // True when the kept totals are exactly those the debits give; reads
    // every debit.
    static bool inStep(const QSqlDatabase &db);
    // Sums every total again from the debits, in one transaction.
    static void rebuild(const QSqlDatabase &db);

    // The triggers that follow an update of a debit, dropped for a job that
    // sums the changes of its own updates (AnswerTotals) and made again
    // before it commits: both only inside the job's transaction, so that a
    // job that fails or is killed leaves the triggers as they were.
    static void dropUpdateTriggers(const QSqlDatabase &db);
    static void remakeUpdateTriggers(const QSqlDatabase &db);

    // The rows each total table holds, in one order, every value quoted with
    // its storage class: what inStep() compares, also for tests.
    static QString keptLots();
    static QString summedLots();
    static QString keptAccounts();
    static QString summedAccounts();
};

} // namespace zel
