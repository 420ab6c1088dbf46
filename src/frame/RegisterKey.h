#pragma once

#include <QVariant>

namespace zel {

// The row an edit screen opens on, as its list hands it over: the value of
// the register's key field; an invalid value for a new row.
struct RegisterKey {
    QVariant value;
};

} // namespace zel
