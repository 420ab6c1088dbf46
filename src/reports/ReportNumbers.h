#pragma once

#include "base/Centavos.h"

#include <QString>

// Numbers as the reports print them, grouped by thousands as in Brazil.
namespace zel::ReportNumbers {

// "#,##0.00": 1234567 centavos as "12.345,67", 5 as "0,05".
QString amount(Centavos value);
// "###,###,###": 1500 as "1.500".
QString count(qint64 value);
// `text` with blanks in front up to `width` characters; unchanged when longer.
QString rightAligned(const QString &text, int width);

} // namespace zel::ReportNumbers
