#pragma once

#include "reports/BankReportPrint.h"

namespace zel {

// A ".Rel" file printed as it stands, 65 lines a page.
class Imprimir_Retorno_rel final : public BankReportPrint {
public:
    static constexpr int kLinesPerPage = 65;

    // The file at `path` (see filePath()); throws FileAccessError when it cannot be read.
    Imprimir_Retorno_rel(const AppContext &context, const QString &path);

protected:
    void drawHeading(DrawingSurface &surface) const override;
    void drawLine(DrawingSurface &surface, int y, QByteArrayView line) const override;
};

} // namespace zel
