#pragma once

#include <QImage>
#include <QString>

namespace zel {

class DrawingSurface;

// The company logo of every report, the picture "Logovel.gif" of the program
// folder (found in any letter case). A missing or unreadable picture is
// skipped without a word. The picture is drawn scaled into a fixed box, so
// that a large one never covers the title below it.
class ReportLogo {
public:
    static inline const QString kFileName = QStringLiteral("Logovel.gif");

    explicit ReportLogo(const QString &programFolder);

    bool isNull() const { return m_picture.isNull(); }
    void draw(DrawingSurface &surface, int x, int y, int width, int height) const;

private:
    QImage m_picture;
};

} // namespace zel
