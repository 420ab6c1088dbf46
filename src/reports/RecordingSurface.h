#pragma once

#include "reports/DrawingSurface.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zel {

// One thing drawn on a recording surface, with the font current at the time.
struct DrawnItem {
    enum class Kind { Text, Line, Picture, NewPage };
    Kind kind = Kind::Text;
    int page = 1;
    int x = 0;
    int y = 0;
    int x2 = 0; // line end, or x + width of a text box or picture
    int y2 = 0; // line end, or y + height of a picture
    TextAlign align = TextAlign::Left;
    bool inBox = false;
    QString text;
    QString family;
    double points = 0;
    bool bold = false;
};

// A drawing surface that keeps what was drawn where, for tests and for
// reading a report's texts without painting it.
class RecordingSurface final : public DrawingSurface {
public:
    void setFont(const QString &family, double points, bool bold) override;
    void drawText(int x, int y, const QString &text) override;
    void drawTextInBox(int x, int y, int width, TextAlign align, const QString &text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawPicture(int x, int y, int width, int height, const QImage &picture) override;
    void newPage() override;

    const QList<DrawnItem> &items() const { return m_items; }
    // The texts drawn, in order.
    QStringList texts() const;
    // The first text item equal to `text`, or null.
    const DrawnItem *findText(const QString &text) const;
    // The text drawn with its top-left corner at (x, y), or null.
    const DrawnItem *textAt(int x, int y) const;
    // Every line drawn.
    QList<DrawnItem> lines() const;
    void clear()
    {
        m_items.clear();
        m_page = 1;
    }

private:
    void add(DrawnItem item);

    QList<DrawnItem> m_items;
    QString m_family;
    double m_points = 0;
    bool m_bold = false;
    int m_page = 1;
};

} // namespace zel
