#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace zel::test {

// While it lives, every sync of a file or folder whose path `fails` picks
// fails as a failing disk reports it (EIO), and every sync asked for is
// recorded, in order.
class SyncFault {
public:
    explicit SyncFault(std::function<bool(const QString &path)> fails = {});
    ~SyncFault();
    SyncFault(const SyncFault &) = delete;
    SyncFault &operator=(const SyncFault &) = delete;

    // Every file or folder synced while it lived, failed or not.
    const QStringList &synced() const { return m_synced; }

    // A pick of the file syncs alone, or of the folder syncs alone.
    static std::function<bool(const QString &)> files();
    static std::function<bool(const QString &)> folders();

private:
    QStringList m_synced;
};

} // namespace zel::test
