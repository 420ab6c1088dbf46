/*
 * Keeps the count and sum that end a remittance, refusing a sum too large for its field as soon as
 * a debit causes it.
 */
#include "interchange/RemittanceTotals.h"

#include "interchange/LayoutError.h"
#include "interchange/RemittanceRecords.h"

namespace zel {

namespace {

// The largest sum the trailer's seventeen digits hold.
constexpr qint64 kLargestTotal = 99'999'999'999'999'999;

} // namespace

void RemittanceTotals::addDebit(Centavos amount)
{
    ++m_records;
    if (!m_total.tryAdd(amount) || m_total.value() > kLargestTotal) {
        throw LayoutError(QStringLiteral("Registro Z, campo Valor total (posições 8 a 24): a soma "
                                         "dos débitos não cabe em 17 dígitos."));
    }
}

QByteArray RemittanceTotals::trailer() const
{
    // The added 1 is the trailer itself: three debits make 1 + 3 + 1 = 5 records.
    return RemittanceRecords::trailer(m_records + 1, m_total);
}

} // namespace zel
