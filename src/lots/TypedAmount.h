#pragma once

#include "base/Centavos.h"

#include <QString>
#include <optional>

namespace zel {

// Amounts as the user types them and as the lot screens show them.
class TypedAmount {
public:
    // Strict reading: an optional "-"; points only between groups of three
    // digits; an optional decimal comma with one or two digits. Without a
    // comma, a single point followed by one or two digits is the decimal
    // point. "10" -> 10,00; "1.234,50" and "1234,5" -> 1.234,50; "1.234" ->
    // 1.234,00; "12.50" -> 12,50. Nothing for "abc", "1,2,3", "1,234.5", "10,555".
    static std::optional<Centavos> parse(const QString &typed);

    // "##,##0.00": 1.234,50.
    static QString grouped(Centavos amount);
    // The messages' form: comma, no thousands separator, no trailing decimal
    // zeros: 6,5 ; 5000,01 ; 10.
    static QString plain(Centavos amount);
    // "R$ 1.234,50", the register's total.
    static QString currency(Centavos amount);
    // The stored reais as a decimal text with a point, "1234.50", which the
    // column keeps as a number.
    static QString stored(Centavos amount);
    // A stored amount shown "##,##0.00"; empty for null, the stored text when
    // it is no amount.
    static QString shown(const QVariant &stored);
};

} // namespace zel
