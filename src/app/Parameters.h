#pragma once

#include <QString>

namespace zel {

// The folders of the parameter row in use: read at start-up, replaced as the
// parameters screen picks or saves them, read by everyone else.
struct Parameters {
    // The transfer program's pickup folder of remittances (PR_Remessa).
    QString remittances = {};
    // The folder where the transfer program leaves the bank's returns (PR_Retorno).
    QString returns = {};
    // The transfer program itself (PR_Arquivo).
    QString transferProgram = {};
    // The folder of the reports kept for reprinting (PR_Reimpressao).
    QString reprints = {};
};

} // namespace zel
