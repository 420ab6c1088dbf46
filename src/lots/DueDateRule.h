#pragma once

#include "lots/RuleVerdict.h"

#include <QDate>
#include <QString>

namespace zel {

class Clock;
class Messages;

// The checks of a typed due date, in order, each a question (information
// icon, Yes preselected, title "Mensagem"):
//  1 not a date (d/m/yyyy or dd/mm/yyyy, day first)  "Você informou uma data inválida. ( T )" CR "Deseja redigitar?"
//  2 before today        "Você informou uma data inferior a atual. ( D )" CR "Deseja redigitar?"
//  3 over 90 days ahead  "Você informou uma data superior a 90 dias. ( D )" CR "Confirma esta data?"
//  4 a Sunday            "A data informada é domingo. ( D )" CR "Confirma esta data?"
//  5 a Saturday          "A data informada é sábado. ( D )" CR "Confirma esta data?"
// Checks 1-2: Yes retypes, No abandons. Checks 3-5: Yes goes on, No abandons.
class DueDateRule {
public:
    struct Result {
        RuleVerdict verdict = RuleVerdict::Abandon;
        QDate date; // valid when accepted
    };

    static Result check(const QString &typed, Messages &messages, const Clock &clock);
    // d/m/yyyy or dd/mm/yyyy read day first; invalid otherwise.
    static QDate read(const QString &typed);
    // The stored form, dd/mm/yyyy.
    static QString stored(const QDate &date);

    static const QString kRetype;  // "Deseja redigitar?"
    static const QString kConfirm; // "Confirma esta data?"
};

} // namespace zel
