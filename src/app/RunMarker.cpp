/*
 * Writes and removes a marker file holding the process id, so that the next start can tell whether
 * the previous run ended normally.
 */
#include "app/RunMarker.h"

#include "base/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zel {

RunMarker::RunMarker(QString programFolder)
    : m_programFolder(std::move(programFolder))
{
}

RunMarker::~RunMarker()
{
    release();
}

QString RunMarker::path() const
{
    return QDir(m_programFolder).filePath(kFileName);
}

bool RunMarker::previousRunEnded() const
{
    return !QFileInfo::exists(path());
}

void RunMarker::hold()
{
    if (m_held)
        return;
    // Stays false when the write fails, so a later call tries again.
    m_held = files::writeAtomically(path(), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
}

void RunMarker::release()
{
    if (m_held)
        files::removeSynced(path());
    m_held = false;
}

} // namespace zel
