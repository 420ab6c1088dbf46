/*
 * Draws the header block of a banded report from a title, a date and a Geometry fixed at
 * construction. Vertical positions are offsets added to the caller's `top`, so the block can sit
 * anywhere on the page; horizontal ones are absolute. draw() hands the page line to
 * drawPageLine(), which is static so that it can also be drawn without a block.
 */
#include "reports/BandedHeaderBlock.h"

#include "reports/DrawingSurface.h"
#include "reports/ReportLogo.h"

namespace zel {

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr int kLogoLeft = 71;
constexpr int kLogoTop = 71;
constexpr int kLogoWidth = 2550;
constexpr int kLogoHeight = 900;
constexpr int kLabelLeft = 7157;
constexpr int kLabelWidth = 705;
constexpr int kValueLeft = 7866;
constexpr int kRuleLeft = 213;

} // namespace

BandedHeaderBlock::BandedHeaderBlock(QString title, QDate today, Geometry geometry)
    : m_title(std::move(title))
    , m_today(today)
    , m_geometry(geometry)
{
}

void BandedHeaderBlock::draw(DrawingSurface &surface, int top, int page, int pageCount) const
{
    ReportLogo::stored().draw(surface, kLogoLeft, top + kLogoTop, kLogoWidth, kLogoHeight);
    surface.setFont(kArial, 12, false);
    surface.drawTextInBox(m_geometry.titleLeft, top + m_geometry.titleTop, m_geometry.titleWidth, TextAlign::Center,
                          m_title);
    surface.setFont(kArial, 8.25, false);
    const int dateTop = top + m_geometry.dateTop;
    const int pageTop = top + m_geometry.pageTop;
    surface.drawTextInBox(kLabelLeft, dateTop, kLabelWidth, TextAlign::Left, QStringLiteral("Emissão:"));
    surface.drawTextInBox(kValueLeft, dateTop, 990, TextAlign::Right, m_today.toString(QStringLiteral("dd/MM/yyyy")));
    drawPageLine(surface, pageTop, page, pageCount);
    surface.drawLine(kRuleLeft, top + m_geometry.ruleTop, m_geometry.ruleRight, top + m_geometry.ruleTop);
}

void BandedHeaderBlock::drawPageLine(DrawingSurface &surface, int top, int page, int pageCount)
{
    // Sets its own font, as it may be called alone and can't count on the one draw() chose.
    surface.setFont(kArial, 8.25, false);
    surface.drawTextInBox(kLabelLeft, top, kLabelWidth, TextAlign::Left, QStringLiteral("Página:"));
    surface.drawTextInBox(kValueLeft, top, 345, TextAlign::Left, QString::number(page));
    // The boxes follow one another without overlap: the page number ends at 7866 + 345 = 8211,
    // "de" runs from 8220 to 8505, and the count starts at 8575.
    surface.drawTextInBox(8220, top, 285, TextAlign::Center, QStringLiteral("de"));
    surface.drawTextInBox(8575, top, 285, TextAlign::Right, QString::number(pageCount));
}

} // namespace zel
