#pragma once

#include "base/Centavos.h"
#include "lots/RuleVerdict.h"

#include <QString>
#include <optional>

namespace zel {

class Messages;

// The checks of a typed amount (same boxes as the due-date rule):
//  1 not an amount (TypedAmount::parse)  "Você informou um valor inválido. ( T )" CR "Deseja redigitar?"
//  2 zero or less   "Você informou um valor menor ou igual a zero. ( V )" CR "Deseja redigitar?"
//  3 over 5.000,00  "Você informou um valor superior a 5.000,00 ( V )" CR "Confirma esta data?"
// V is TypedAmount::plain. Before check 3, what the remittance cannot write
// is refused with the question "Deseja redigitar?": a value over the debit
// record's 15 digits (kFieldTooLarge), and a value that would bring the lot's
// total over the trailer's 17 digits (kTotalTooLarge).
class ValueRule {
public:
    struct Result {
        RuleVerdict verdict = RuleVerdict::Abandon;
        Centavos amount; // when accepted
    };
    // The lot the value goes into: how many of its rows take it, and the sum
    // of the values of the others (nothing when it is past any total).
    struct Lot {
        qint64 rows = 1;
        std::optional<Centavos> others = Centavos();
    };

    static Result check(const QString &typed, Messages &messages, const Lot &lot);
    // A value of one row in a lot without other values.
    static Result check(const QString &typed, Messages &messages);

    static constexpr Centavos kHighest{500000};
    // The largest amount of a debit record (15 digits of centavos) and of the trailer's total (17).
    static constexpr Centavos kLargestDebit{999'999'999'999'999};
    static constexpr Centavos kLargestTotal{99'999'999'999'999'999};
    static const QString kFieldTooLarge;
    static const QString kTotalTooLarge;
};

} // namespace zel
