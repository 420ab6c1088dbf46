#pragma once

#include <QDate>
#include <QString>

namespace zel {

class DrawingSurface;

// The header block of the banded reports: the stored logo, centred title, "Emissão:"
// with the date, "Página:" X "de" Y, and a rule under it.
class BandedHeaderBlock {
public:
    // Every banded report: its margin on the page and the height its bands fill.
    static constexpr int kMargin = 720;
    static constexpr int kPageHeight = 15000;
    // The page line alone, at the top of the later pages of a report whose
    // block is on its first page only.
    static constexpr int kPageLineHeight = 300;

    struct Geometry {
        int titleLeft = 2835;
        int titleTop = 709;
        int titleWidth = 5250;
        int dateTop = 71;
        int pageTop = 283;
        int ruleTop = 1063;
        int ruleRight = 8787;
    };

    BandedHeaderBlock(QString title, QDate today, Geometry geometry);

    // Draws the block with its top at `top` of the page.
    void draw(DrawingSurface &surface, int top, int page, int pageCount) const;
    // "Página:" X "de" Y, with its top at `top`, where the block has it.
    static void drawPageLine(DrawingSurface &surface, int top, int page, int pageCount);

private:
    QString m_title;
    QDate m_today;
    Geometry m_geometry;
};

} // namespace zel
