/*
 * Draws the fixed top of a report page and the label and value pairs below it. Both functions set
 * a font before their texts and leave the last one set, so a caller must choose its own font
 * before drawing on.
 */
#include "reports/DrawnReportHeader.h"

#include "reports/DrawingSurface.h"

namespace zel {

namespace {

const QString kCourier = QStringLiteral("Courier New");

} // namespace

DrawnReportHeader::DrawnReportHeader(const ReportLogo &logo, QDate today)
    : m_logo(logo)
    , m_today(today)
{
}

void DrawnReportHeader::draw(DrawingSurface &surface, int page, const QString &title) const
{
    m_logo.draw(surface, kLogoX, kLogoY, kLogoWidth, kLogoHeight);
    surface.setFont(kCourier, 9, false);
    surface.drawText(9000, 100, QStringLiteral("Emissão: ") + m_today.toString(QStringLiteral("dd/MM/yyyy")));
    // Zeros fill the page up to four digits: page 12 reads 0012, and a page past 9999 keeps its
    // digits.
    surface.drawText(
        9000, 300, QStringLiteral("Página : ") + QString(6, u' ') + QStringLiteral("%1").arg(page, 4, 10, QChar(u'0')));
    surface.setFont(kCourier, 14, true);
    surface.drawText(800, 1000, title);
}

void DrawnReportHeader::drawPair(DrawingSurface &surface, int y, const QString &label, const QString &value)
{
    surface.setFont(kCourier, 10, true);
    surface.drawText(780, y, label);
    surface.setFont(kCourier, 9, false);
    surface.drawText(2000, y, value);
}

} // namespace zel
