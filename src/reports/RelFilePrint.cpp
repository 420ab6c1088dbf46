/*
 * Prints a file as plain text: each line passed to drawLine() is decoded from Cp1252 and drawn
 * whole at one left edge, under no heading.
 */
#include "reports/RelFilePrint.h"

#include "reports/DrawingSurface.h"

#include "base/Cp1252.h"

namespace zel {

RelFilePrint::RelFilePrint(const AppContext &context, const QString &path)
    : BankReportPrint(context, path, 1800, kLinesPerPage)
{
}

void RelFilePrint::drawHeading(DrawingSurface &) const {}

void RelFilePrint::drawLine(DrawingSurface &surface, int y, QByteArrayView line) const
{
    surface.drawText(780, y, Cp1252::decode(line));
}

} // namespace zel
