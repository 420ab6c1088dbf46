/*
 * Checks and writes a lot in a single pass. written() builds the header, opens the output, then
 * takes each debit through check() and, while nothing has failed, add(); finish() closes a pass
 * without failures with the trailer. Layout and file failures are kept in the draft's fields for
 * the caller to report when it chooses.
 */
#include "interchange/RemittanceDraft.h"

#include "app/CompanyInUse.h"
#include "interchange/LayoutError.h"
#include "interchange/RemittanceOutput.h"
#include "interchange/RemittanceRecords.h"
#include "interchange/RemittanceTotals.h"

namespace zel {

RemittanceDraft RemittanceDraft::counted(qint64 debits)
{
    RemittanceDraft draft;
    draft.debits = debits;
    return draft;
}

RemittanceDraft RemittanceDraft::written(const RemittanceLot &rows, const CompanyInUse &company,
                                         const QDate &generated, qint64 lot, RemittanceOutput &output)
{
    RemittanceDraft draft;
    QByteArray header;
    try {
        // Built before the output is opened, so a refused header opens no file.
        header = RemittanceRecords::header(company.agreement, company.name, generated, lot);
    } catch (const LayoutError &refusal) {
        draft.headerRefusal = refusal.text();
    }
    bool writing = !draft.headerRefusal;
    if (writing) {
        draft.writeFailure = output.open();
        writing = !draft.writeFailure;
    }
    if (writing)
        output.write(header);
    RemittanceTotals totals;
    rows.forEachDebit([&](const RemittanceRecords::StoredDebit &debit) {
        draft.check(debit);
        // After a failure add() is no longer called, which keeps the first refusal, while check()
        // still covers the whole lot.
        writing = writing && draft.add(debit, output, totals);
    });
    if (writing)
        draft.finish(totals, output);
    return draft;
}

void RemittanceDraft::check(const RemittanceRecords::StoredDebit &debit)
{
    ++debits;
    dueDateMissing = dueDateMissing || !debit.dueDate.isValid();
    valueMissing = valueMissing || !debit.amount;
}

bool RemittanceDraft::add(const RemittanceRecords::StoredDebit &debit, RemittanceOutput &output,
                          RemittanceTotals &totals)
{
    try {
        RemittanceRecords::debit(debit, [&](QByteArrayView record) { output.write(record); });
    } catch (const LayoutError &refusal) {
        recordRefusal = refusal.text() + QStringLiteral("\rConta corrente: ") + QString::fromUtf8(debit.account);
        return false;
    }
    try {
        // The dereference relies on the record above having been refused when the amount is
        // missing.
        totals.addDebit(*debit.amount);
    } catch (const LayoutError &refusal) {
        recordRefusal = refusal.text();
        return false;
    }
    return true;
}

bool RemittanceDraft::finish(const RemittanceTotals &totals, RemittanceOutput &output)
{
    try {
        output.write(totals.trailer());
    } catch (const LayoutError &refusal) {
        recordRefusal = refusal.text();
        return false;
    }
    // Reached only after the trailer is written, so a refused lot is never finished.
    writeFailure = output.finish();
    return !writeFailure;
}

} // namespace zel
