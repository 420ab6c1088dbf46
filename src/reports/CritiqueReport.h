#pragma once

#include "reports/BandLayout.h"
#include "reports/BandedHeaderBlock.h"
#include "reports/OrderedRows.h"
#include "reports/Report.h"

#include "base/Centavos.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace zel {

class AppContext;

// The printed critique of one return of one company: under the company
// heading, one group per return code with its debits in client-name order,
// the code's count and sum, and the company's count and sum. Opened by the
// "Visualizar" button of frmRetorno; zel-batch writes it as a PDF.
class CritiqueReport final : public Report {
public:
    static inline const QString kTitle = QStringLiteral("CRÍTICA DE RETORNO DE DÉBITO NORMAL");

    // Reads the debits of company `company` that the return `returnFile`
    // (the name compared without letter case) of sequence number
    // `returnNumber` answered. Throws SqlError.
    CritiqueReport(const AppContext &context, int16_t company, qint64 returnNumber, const QString &returnFile);

    int pageCount() const override { return m_layout.pageCount(); }
    void drawPage(int page, DrawingSurface &surface) override;
    QPoint origin() const override { return {BandedHeaderBlock::kMargin, BandedHeaderBlock::kMargin}; }
    // A return with no debit to list (never processed, or of another
    // company) has no critique, as in frmRetorno.
    QString nothingToShow() const override;

private:
    struct CodeGroup {
        QString code;
        QString description;
        qint64 rows = 0;
        Centavos total;
    };

    void drawPageHeader(DrawingSurface &surface, int page) const;
    void drawCompanyHeader(DrawingSurface &surface, int top) const;
    void drawCodeHeader(DrawingSurface &surface, int top, const CodeGroup &group) const;
    void drawDetail(DrawingSurface &surface, int top, qint64 row);
    void drawCodeFooter(DrawingSurface &surface, int top, const CodeGroup &group) const;
    void drawCompanyFooter(DrawingSurface &surface, int top) const;

    BandedHeaderBlock m_header;
    QString m_companyName;
    QString m_agreement;
    QString m_returnFile;
    qint64 m_rows = 0;
    Centavos m_total;
    std::vector<CodeGroup> m_codes;
    OrderedRows m_detail;
    BandLayout m_layout;
};

} // namespace zel
