#pragma once

#include "reports/BankReportPrint.h"

namespace zel {

// A ".Rel" file printed as it stands, 65 lines a page.
class RelFilePrint final : public BankReportPrint {
public:
    static constexpr int kLinesPerPage = 65;

    // The file at `path` (see filePath()); throws FileAccessError when it cannot be read.
    RelFilePrint(const AppContext &context, const QString &path);

protected:
    void drawHeading(DrawingSurface &surface) const override;
    void drawLine(DrawingSurface &surface, int y, QByteArrayView line) const override;
};

} // namespace zel
