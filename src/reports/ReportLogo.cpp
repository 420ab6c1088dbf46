/*
 * Loads the logo from a folder or from the program's resources and draws it scaled to the caller's
 * box; a load that fails leaves the picture null, and draw() then paints nothing.
 */
#include "reports/ReportLogo.h"

#include "reports/DrawingSurface.h"

#include "base/Files.h"

namespace zel {

ReportLogo::ReportLogo(const QString &programFolder)
{
    const QString path = files::findInFolder(programFolder, kFileName);
    if (!path.isEmpty())
        m_picture.load(path);
}

const ReportLogo &ReportLogo::stored()
{
    // Loaded at the first call and kept for the later ones.
    static const ReportLogo logo = [] {
        ReportLogo stored;
        stored.m_picture.load(QStringLiteral(":/reports/") + kFileName);
        return stored;
    }();
    return logo;
}

void ReportLogo::draw(DrawingSurface &surface, int x, int y, int width, int height) const
{
    if (!m_picture.isNull())
        surface.drawPicture(x, y, width, height, m_picture);
}

} // namespace zel
