/*
 * Draws report items given in twips on a QPainter. The constructor sets the transform once and
 * then a default font, so text can be drawn before the first setFont(); from there every position,
 * width and font size is in twips, and the painter does the conversion. The painter and the paged
 * device are held by reference and pointer, not owned, and must outlive the surface.
 */
#include "reports/PainterSurface.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace zel {

namespace {

constexpr double kTwipsPerPoint = 20.0;

} // namespace

PainterSurface::PainterSurface(QPainter &painter, double devicePixelsPerTwip, QPagedPaintDevice *pages, QPoint origin)
    : m_painter(painter)
    , m_scale(devicePixelsPerTwip)
    , m_pages(pages)
    , m_origin(origin)
{
    applyTransform();
    setFont(QStringLiteral("Courier New"), 10, false);
}

// Case is ignored, and a family without a substitute is returned as given.
QString PainterSurface::resolveFamily(const QString &family)
{
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("Lucida Console"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return family;
}

// Under the twips transform a point size would be taken in device points and
// come out wrong; a pixel size in twips is exact.
void PainterSurface::setFont(const QString &family, double points, bool bold)
{
    m_font = QFont(resolveFamily(family));
    // 12 points become 240 twips; rounding matters for sizes such as 8.27 points, as a pixel size
    // is a whole number.
    m_font.setPixelSize(static_cast<int>(std::lround(points * kTwipsPerPoint)));
    m_font.setBold(bold);
    m_font.setKerning(false);
    m_painter.setFont(m_font);
}

void PainterSurface::drawText(int x, int y, const QString &text)
{
    // The painter places text by its baseline, while y is the top of the text, so the ascent is
    // added.
    m_painter.drawText(QPointF(x, y + m_painter.fontMetrics().ascent()), text);
}

void PainterSurface::drawTextInBox(int x, int y, int width, TextAlign align, const QString &text)
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    const QString shown = align == TextAlign::LeftElided ? metrics.elidedText(text, Qt::ElideRight, width) : text;
    // With a width of 1000 and a text of 400, room is 600: right-aligned text starts at x + 600,
    // centred text at x + 300. Only LeftElided shortens its text, so with the other alignments a
    // wider text makes room negative and runs out of the box.
    const int room = width - metrics.horizontalAdvance(shown);
    const QPointF baseline(align == TextAlign::Right        ? x + room
                               : align == TextAlign::Center ? x + room / 2
                                                            : x,
                           y + metrics.ascent());
    m_painter.drawText(baseline, shown);
}

void PainterSurface::drawLine(int x1, int y1, int x2, int y2)
{
    m_painter.setPen(QPen(Qt::black, 15)); // one pixel at 96 dots per inch
    m_painter.drawLine(x1, y1, x2, y2);
}

void PainterSurface::drawPicture(int x, int y, int width, int height, const QImage &picture)
{
    if (picture.isNull())
        return;
    // Keeps the proportions and centres the result: a 200 × 100 picture in a 1000 × 1000 box is
    // drawn 1000 × 500, starting at y + 250.
    const QSizeF size = QSizeF(picture.size()).scaled(width, height, Qt::KeepAspectRatio);
    const QRectF box(x + (width - size.width()) / 2, y + (height - size.height()) / 2, size.width(), size.height());
    m_painter.drawImage(box, picture);
}

void PainterSurface::newPage()
{
    if (m_pages)
        m_pages->newPage();
}

void PainterSurface::applyTransform()
{
    m_painter.resetTransform();
    m_painter.scale(m_scale, m_scale);
    // Translating after scaling makes the origin count in twips; the other order would take it in
    // device pixels.
    m_painter.translate(m_origin);
    m_painter.setPen(QPen(Qt::black, 15));
}

} // namespace zel
