#pragma once

#include "base/FileAccessError.h"
#include "interchange/RemittanceLot.h"

#include <QDate>
#include <QString>
#include <optional>

namespace zel {

struct CompanyInUse;
class RemittanceOutput;
class RemittanceTotals;

// One pass over the debits of a lot: every debit is checked as the generation
// requires and, while no value is refused, written into the staged local file
// of its remittance, so that the lot is read once. What the pass found decides
// whether the generation goes on; what it wrote is published only once the
// user agrees, and discarded otherwise.
class RemittanceDraft {
public:
    // The lot of a company without an agreement code is only counted.
    static RemittanceDraft counted(qint64 debits);
    // The header names `company`. Throws SqlError.
    static RemittanceDraft written(const RemittanceLot &rows, const CompanyInUse &company,
                                   const QDate &generated, qint64 lot, RemittanceOutput &output);

    qint64 debits = 0;
    bool dueDateMissing = false; // a due date that names no date, empty included
    bool valueMissing = false;   // a value that is no amount, empty included
    // A header the company's values do not fit, said before the user is asked.
    std::optional<QString> headerRefusal;
    // The first value a debit record or the trailer could not hold, said once
    // the user agreed to write the file.
    std::optional<QString> recordRefusal;
    // Why the staged local file was not written whole.
    std::optional<FileAccessError> writeFailure;

private:
    void check(const RemittanceRecords::StoredDebit &debit);
    bool add(const RemittanceRecords::StoredDebit &debit, RemittanceOutput &output, RemittanceTotals &totals);
    bool finish(const RemittanceTotals &totals, RemittanceOutput &output);
};

} // namespace zel
