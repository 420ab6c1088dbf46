#pragma once

#include "base/Centavos.h"

#include <QByteArray>

namespace zel {

// The running record count and debit sum of a remittance, for its trailer.
// The count starts at 1 for the header.
class RemittanceTotals {
public:
    // Counts one E record and adds its amount (never negative: the E record
    // refuses that); throws LayoutError once the sum outgrows the trailer.
    void addDebit(Centavos amount);

    // The trailer Z, which counts itself.
    QByteArray trailer() const;

private:
    qint64 m_records = 1;
    Centavos m_total;
};

} // namespace zel
