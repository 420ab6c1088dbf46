#pragma once

#include <QString>

// The bank the program exchanges files with, as its files and the main
// window name it.
namespace zel::Bank {

inline const QString kCode = QStringLiteral("997");
inline const QString kName = QStringLiteral("VELANTIS");

} // namespace zel::Bank
