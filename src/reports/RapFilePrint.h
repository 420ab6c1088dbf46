#pragma once

#include "reports/BankReportPrint.h"

#include <QString>

namespace zel {

// A ".Rap" file: its "J" lines printed as columns under a heading, the name
// of its "A" line on the row of "Retorno.:", 63 lines a page; every other
// line takes a blank row.
class RapFilePrint final : public BankReportPrint {
public:
    static constexpr int kLinesPerPage = 63;
    static const QString kHeading;

    // The file at `path` (see filePath()); throws FileAccessError when it cannot be read.
    RapFilePrint(const AppContext &context, const QString &path);

    // The printed text of a "J" line: sequence, dates, record count and
    // amount (whole centavos, "#,##0.00") in their columns. Fields past the
    // end of a short line are empty; a value that is no number reads as 0.
    static QString formatJLine(QByteArrayView line);

protected:
    void drawHeading(DrawingSurface &surface) const override;
    void drawLine(DrawingSurface &surface, int y, QByteArrayView line) const override;
};

} // namespace zel
