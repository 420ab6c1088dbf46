#pragma once

#include <QString>
#include <QStringView>

namespace zel {

// The characters "0" to "9" of `text`, in their order.
QString digitsOf(QStringView text);

} // namespace zel
