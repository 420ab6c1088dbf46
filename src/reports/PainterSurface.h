#pragma once

#include "reports/DrawingSurface.h"

#include <QFont>
#include <QPoint>

class QPainter;
class QPagedPaintDevice;

namespace zel {

// The drawing surface on a QPainter: a printer, a PDF writer or a preview
// image. Twips are mapped to device pixels by one scale, and fonts are set
// by pixel size under that scale (points × 20), so that texts keep the size
// of their points. Arial resolves to Liberation Sans, Courier New and Lucida
// Console to Liberation Mono.
class PainterSurface final : public DrawingSurface {
public:
    // Draws with `painter`, already begun on its device, whose origin is the
    // printable area. `devicePixelsPerTwip` is the device's dots per inch /
    // 1440 (times a zoom for a preview). `pages` starts new pages; null for
    // an image, which holds one page. `origin` moves every position by a
    // report's margin.
    PainterSurface(QPainter &painter, double devicePixelsPerTwip, QPagedPaintDevice *pages = nullptr,
                   QPoint origin = {});

    // The installed family that stands for a family the reports name.
    static QString resolveFamily(const QString &family);

    void setFont(const QString &family, double points, bool bold) override;
    void drawText(int x, int y, const QString &text) override;
    void drawTextInBox(int x, int y, int width, TextAlign align, const QString &text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawPicture(int x, int y, int width, int height, const QImage &picture) override;
    void newPage() override;

private:
    void applyTransform();

    QPainter &m_painter;
    double m_scale;
    QPagedPaintDevice *m_pages;
    QPoint m_origin;
    QFont m_font;
};

} // namespace zel
