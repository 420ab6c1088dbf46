#pragma once

#include <QString>

namespace zel {

// The counter of the return screen: " Contador: 1.500 de 1.500 ", the
// numbers grouped by thousands as in Brazil.
QString counterText(qint64 done, qint64 total);

} // namespace zel
