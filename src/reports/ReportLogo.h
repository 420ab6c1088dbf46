#pragma once

#include <QImage>
#include <QString>

namespace zel {

class DrawingSurface;

// The company logo of the reports. The drawn reports show the picture
// "Logovel.gif" of the program folder (found in any letter case), and skip a
// missing or unreadable one without a word; the banded reports show the
// picture stored with them. The picture is drawn scaled into a fixed box, so
// that a large one never covers the title below it.
class ReportLogo {
public:
    static inline const QString kFileName = QStringLiteral("Logovel.gif");

    explicit ReportLogo(const QString &programFolder);
    // The logo stored with the banded reports.
    static const ReportLogo &stored();

    bool isNull() const { return m_picture.isNull(); }
    void draw(DrawingSurface &surface, int x, int y, int width, int height) const;

private:
    ReportLogo() = default;

    QImage m_picture;
};

} // namespace zel
