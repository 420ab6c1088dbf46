/*
 * Stores each drawing call as a DrawnItem instead of painting it. The draw methods fill in only
 * the geometry and text, and add() stamps the current page and font on the item, so setFont()
 * affects just the items drawn after it. The query methods then scan the list in drawing order.
 */
#include "reports/RecordingSurface.h"

namespace zel {

void RecordingSurface::setFont(const QString &family, double points, bool bold)
{
    m_family = family;
    m_points = points;
    m_bold = bold;
}

void RecordingSurface::drawText(int x, int y, const QString &text)
{
    DrawnItem item;
    item.x = x;
    item.y = y;
    // Plain text is given no width, so x2 stays at x; only boxes, lines and pictures have a real
    // right end.
    item.x2 = x;
    item.text = text;
    add(std::move(item));
}

void RecordingSurface::drawTextInBox(int x, int y, int width, TextAlign align, const QString &text)
{
    DrawnItem item;
    item.x = x;
    item.y = y;
    item.x2 = x + width;
    item.align = align;
    item.inBox = true;
    item.text = text;
    add(std::move(item));
}

void RecordingSurface::drawLine(int x1, int y1, int x2, int y2)
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::Line;
    item.x = x1;
    item.y = y1;
    item.x2 = x2;
    item.y2 = y2;
    add(std::move(item));
}

void RecordingSurface::drawPicture(int x, int y, int width, int height, const QImage &picture)
{
    // A null picture leaves no item, just as PainterSurface draws nothing for one.
    if (picture.isNull())
        return;
    DrawnItem item;
    item.kind = DrawnItem::Kind::Picture;
    item.x = x;
    item.y = y;
    item.x2 = x + width;
    item.y2 = y + height;
    add(std::move(item));
}

void RecordingSurface::newPage()
{
    DrawnItem item;
    item.kind = DrawnItem::Kind::NewPage;
    // Added before the page number goes up, so the item carries the page it ends: the first
    // NewPage has page 1.
    add(std::move(item));
    ++m_page;
}

QStringList RecordingSurface::texts() const
{
    QStringList result;
    for (const DrawnItem &item : m_items) {
        if (item.kind == DrawnItem::Kind::Text)
            result.append(item.text);
    }
    return result;
}

// The pointer leads into m_items, so it must not be kept across a later draw call or clear().
const DrawnItem *RecordingSurface::findText(const QString &text) const
{
    for (const DrawnItem &item : m_items) {
        if (item.kind == DrawnItem::Kind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

// Coordinates must match exactly, and for a boxed text x is the left edge of the box, even when
// the text is centred or right-aligned.
const DrawnItem *RecordingSurface::textAt(int x, int y) const
{
    for (const DrawnItem &item : m_items) {
        if (item.kind == DrawnItem::Kind::Text && item.x == x && item.y == y)
            return &item;
    }
    return nullptr;
}

QList<DrawnItem> RecordingSurface::lines() const
{
    QList<DrawnItem> result;
    for (const DrawnItem &item : m_items) {
        if (item.kind == DrawnItem::Kind::Line)
            result.append(item);
    }
    return result;
}

void RecordingSurface::add(DrawnItem item)
{
    item.page = m_page;
    item.family = m_family;
    item.points = m_points;
    item.bold = m_bold;
    m_items.append(std::move(item));
}

} // namespace zel
