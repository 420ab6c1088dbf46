#pragma once

#include "reports/ReportLogo.h"

#include <QDate>
#include <QString>

namespace zel {

class DrawingSurface;

// The top of every page the critique and the bank's report files draw in
// Courier New: the logo, "Emissão: " and the date at (9000, 100), "Página : "
// and the page number in four digits at (9000, 300), the title in bold 14 at
// (800, 1000).
class DrawnReportHeader {
public:
    // Box of the logo, above the title.
    static constexpr int kLogoX = 780;
    static constexpr int kLogoY = 100;
    static constexpr int kLogoWidth = 4250;
    static constexpr int kLogoHeight = 850;

    DrawnReportHeader(const ReportLogo &logo, QDate today);

    void draw(DrawingSurface &surface, int page, const QString &title) const;
    // A label in bold 10 at x = 780 and its value in regular 9 at x = 2000.
    static void drawPair(DrawingSurface &surface, int y, const QString &label, const QString &value);

private:
    const ReportLogo &m_logo;
    QDate m_today;
};

} // namespace zel
