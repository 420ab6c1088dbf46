#pragma once

#include <QString>
#include <QtGlobal>

namespace zel {

class AppContext;

// The check of a lot before its borderô: every debit of the lot of the
// company in use needs a valid due date and a numeric value.
class LotDebitsCheck {
public:
    static const QString kNoDueDate;
    static const QString kNoValue;

    // False, after the message, when a debit of lot `f_remessa` of
    // the company in use lacks a valid due date (checked first) or a numeric
    // value. Throws SqlError.
    static bool verifica_remessa(AppContext &context, qint64 f_remessa);
};

} // namespace zel
