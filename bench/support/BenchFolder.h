#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace zel::bench {

// A temporary program folder holding copies of the delivered databases and
// the given subfolders.
class BenchFolder {
public:
    explicit BenchFolder(const QStringList &subfolders = {});

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath(relative); }
    QString database() const { return file(QStringLiteral("ZEL.mdb")); }

    // Runs `rows` on ZEL.mdb through a connection of its own, in one transaction.
    void fill(const std::function<void(const QSqlDatabase &)> &rows) const;

private:
    QTemporaryDir m_dir;
};

} // namespace zel::bench
