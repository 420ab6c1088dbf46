#pragma once

#include "base/Centavos.h"
#include "lots/RuleVerdict.h"

#include <QString>

namespace zel {

class Messages;

// The checks of a typed amount (same boxes as the due-date rule):
//  1 not an amount (TypedAmount::parse)  "Você informou um valor inválido. ( T )" CR "Deseja redigitar?"
//  2 zero or less   "Você informou um valor menor ou igual a zero. ( V )" CR "Deseja redigitar?"
//  3 over 5.000,00  "Você informou um valor superior a 5.000,00 ( V )" CR "Confirma esta data?"
// V is TypedAmount::plain.
class ValueRule {
public:
    struct Result {
        RuleVerdict verdict = RuleVerdict::Abandon;
        Centavos amount; // when accepted
    };

    static Result check(const QString &typed, Messages &messages);

    static constexpr Centavos kHighest{500000};
};

} // namespace zel
