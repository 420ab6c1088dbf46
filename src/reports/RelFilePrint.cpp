#include "reports/Imprimir_Retorno_rel.h"

#include "reports/DrawingSurface.h"

#include "base/Cp1252.h"

namespace zel {

Imprimir_Retorno_rel::Imprimir_Retorno_rel(const AppContext &context, const QString &path)
    : BankReportPrint(context, path, 1800, kLinesPerPage)
{
}

void Imprimir_Retorno_rel::drawHeading(DrawingSurface &) const {}

void Imprimir_Retorno_rel::drawLine(DrawingSurface &surface, int y, QByteArrayView line) const
{
    surface.drawText(780, y, Cp1252::decode(line));
}

} // namespace zel
