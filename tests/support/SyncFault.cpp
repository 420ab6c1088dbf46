/*
 * Hooks the sync calls of the files layer for the object's lifetime, noting each path and
 * answering with an error code where the predicate picks it.
 */
#include "support/SyncFault.h"

#include "base/Files.h"

#include <QFileInfo>

#include <cerrno>

namespace zel::test {

SyncFault::SyncFault(std::function<bool(const QString &path)> fails)
{
    // The hook captures this, so the destructor has to clear it.
    files::setSyncFault([this, fails = std::move(fails)](const QString &path) {
        m_synced << path;
        return fails && fails(path) ? EIO : 0;
    });
}

SyncFault::~SyncFault()
{
    files::setSyncFault({});
}

std::function<bool(const QString &)> SyncFault::files()
{
    return [](const QString &path) { return !QFileInfo(path).isDir(); };
}

std::function<bool(const QString &)> SyncFault::folders()
{
    return [](const QString &path) { return QFileInfo(path).isDir(); };
}

} // namespace zel::test
