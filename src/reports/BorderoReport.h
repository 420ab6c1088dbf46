#pragma once

#include "reports/BandLayout.h"
#include "reports/BandedHeaderBlock.h"
#include "reports/OrderedRows.h"
#include "reports/Report.h"

#include "base/Centavos.h"

#include <QString>

namespace zel {

class AppContext;
struct CompanyInUse;

// The borderô of one lot of one company: the company heading, the lot's
// debits in client-name order and the count and sum of the debits. Only
// debits of registered clients are listed. The report window of the picker's
// "BORDERÔ" mode shows it; zel-batch writes it as a PDF.
class BorderoReport final : public Report {
public:
    static inline const QString kTitle = QStringLiteral("BORDERÔ DE REMESSA PARA DÉBITO NORMAL");

    // Reads the lot `lot` of `company`, whose name and agreement head it;
    // `fileName` is the remittance file shown in the heading. Throws SqlError.
    BorderoReport(const AppContext &context, const CompanyInUse &company, qint64 lot, QString fileName);

    // A lot without any debit of the company has no borderô.
    static QString noDebits(qint64 lot);

    int pageCount() const override { return m_layout.pageCount(); }
    void drawPage(int page, DrawingSurface &surface) override;
    QPoint origin() const override { return {BandedHeaderBlock::kMargin, BandedHeaderBlock::kMargin}; }
    QString nothingToShow() const override;

private:
    void drawCompanyHeader(DrawingSurface &surface, int top) const;
    void drawDetail(DrawingSurface &surface, int top, qint64 row);
    void drawCompanyFooter(DrawingSurface &surface, int top);

    BandedHeaderBlock m_header;
    QString m_fileName;
    qint64 m_lot;
    bool m_hasCompany = false;
    QString m_name;
    QString m_agreement;
    OrderedRows m_rows;
    BandLayout m_layout;
};

} // namespace zel
