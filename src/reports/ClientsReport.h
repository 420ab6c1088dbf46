#pragma once

#include "reports/BandLayout.h"
#include "reports/BandedHeaderBlock.h"
#include "reports/OrderedRows.h"
#include "reports/Report.h"

namespace zel {

class AppContext;

// "CLIENTES CADASTRADOS": every registered client with its account, in name
// order, and the number of clients at the end. Opened by the menu command of that name; zel-batch writes it as a PDF.
class ClientsReport final : public Report {
public:
    static inline const QString kTitle = QStringLiteral("CLIENTES CADASTRADOS");
    // The label of the number of clients that ends the listing.
    static inline const QString kClientCount = QStringLiteral("Total de Clientes:");

    explicit ClientsReport(const AppContext &context); // throws SqlError

    int pageCount() const override { return m_layout.pageCount(); }
    void drawPage(int page, DrawingSurface &surface) override;
    QPoint origin() const override { return {BandedHeaderBlock::kMargin, BandedHeaderBlock::kMargin}; }

private:
    BandedHeaderBlock m_header;
    OrderedRows m_rows;
    BandLayout m_layout;
};

} // namespace zel
