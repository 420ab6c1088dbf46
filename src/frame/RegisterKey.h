#pragma once

#include "app/ScreenRequest.h"

#include <QVariant>

namespace zel {

// The row an edit screen opens on, as its list hands it over: the value of
// the register's key field; none (an invalid value) for a new row.
struct RegisterKey {
    QVariant value;

    // A request for `screen` carrying this key; a new row's carries none.
    ScreenRequest request(const QString &screen) const;
    // The key a request carries; an invalid value when it carries none.
    static RegisterKey of(const ScreenRequest &request);
};

} // namespace zel
