#pragma once

#include <QImage>
#include <QString>

namespace zel {

// How a text sits in its box. LeftElided is Left for a name: a text wider
// than its box ends in "…" at the box's end instead of running into the
// next column or being cut in the middle of a letter.
enum class TextAlign { Left, Right, Center, LeftElided };

// A page the reports draw on, in twips (1/1440 inch) from the top-left corner
// of the printable area. The same drawing goes to the printer, to a PDF, to a
// preview image and, in tests, to a recording.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // The font of the texts that follow: the family as the reports name it
    // ("Arial", "Courier New", "Lucida Console"), the size in points.
    virtual void setFont(const QString &family, double points, bool bold) = 0;
    // `text` with the top-left corner of its line at (x, y).
    virtual void drawText(int x, int y, const QString &text) = 0;
    // `text` in the box of `width` twips starting at x, aligned in it; the
    // top of its line at y.
    virtual void drawTextInBox(int x, int y, int width, TextAlign align, const QString &text) = 0;
    // A black rule.
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // `picture` scaled into the box at (x, y) of `width` × `height`, keeping
    // its proportions, centred in the box.
    virtual void drawPicture(int x, int y, int width, int height, const QImage &picture) = 0;
    // Ends the page and starts a blank one.
    virtual void newPage() = 0;
};

} // namespace zel
