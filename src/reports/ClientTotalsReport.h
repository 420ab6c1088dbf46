#pragma once

#include "reports/BandLayout.h"
#include "reports/BandedHeaderBlock.h"
#include "reports/Report.h"

#include "base/Centavos.h"

#include <QString>
#include <vector>

namespace zel {

class AppContext;

// "TOTAIS DE REMESSAS POR CLIENTE": per client name, the number and the sum
// of the debits the bank answered with a code other than "1", and the
// number and the sum of them all at the end. Opened by the
// menu command of that name; zel-batch writes it as a PDF.
class ClientTotalsReport final : public Report {
public:
    static inline const QString kTitle = QStringLiteral("TOTAIS DE REMESSAS POR CLIENTE");
    // The label of the line of every client's debits that ends the report.
    static inline const QString kGrandTotal = QStringLiteral("Total Geral:");

    explicit ClientTotalsReport(const AppContext &context); // throws SqlError

    int pageCount() const override { return m_layout.pageCount(); }
    void drawPage(int page, DrawingSurface &surface) override;
    QPoint origin() const override { return {BandedHeaderBlock::kMargin, BandedHeaderBlock::kMargin}; }

private:
    struct Line {
        QString name;
        qint64 count = 0;
        Centavos total;
    };

    BandedHeaderBlock m_header;
    std::vector<Line> m_lines;
    Line m_grandTotal;
    BandLayout m_layout;
};

} // namespace zel
