#pragma once

#include "database/Database.h"

#include <QSqlDatabase>
#include <QString>

namespace zel {

// A short-lived connection of its own to a database file, closed and removed
// when it goes out of scope. Throws SqlError when the file cannot be opened.
class ScopedConnection {
public:
    ScopedConnection(const QString &file, QString name)
        : m_name(std::move(name))
        , m_db(Database::open(file, m_name))
    {
    }
    ~ScopedConnection()
    {
        m_db = QSqlDatabase();
        Database::close(m_name);
    }
    ScopedConnection(const ScopedConnection &) = delete;
    ScopedConnection &operator=(const ScopedConnection &) = delete;

    const QSqlDatabase &db() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace zel
