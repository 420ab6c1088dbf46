#pragma once

#include <QString>

namespace zel::test {

// The n-th current account (n below 9,000,000) as dd.ddd.ddd with the check
// digit the program accepts.
QString validAccount(qint64 n);

} // namespace zel::test
