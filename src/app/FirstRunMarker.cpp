/*
 * Keeps its state as the mere presence of a file: leave() writes it empty and isLeft() looks for
 * it.
 */
#include "app/FirstRunMarker.h"

#include "base/Files.h"

namespace zel {

FirstRunMarker::FirstRunMarker(const QString &programFolder)
    : m_path(programFolder + u'/' + kFileName)
{
}

bool FirstRunMarker::isLeft() const
{
    return files::fileExists(m_path);
}

bool FirstRunMarker::leave(QString *error) const
{
    return files::writeAtomically(m_path, {}, error);
}

} // namespace zel
