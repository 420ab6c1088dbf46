#pragma once

#include <QString>
#include <QStringList>

namespace zel {

// A script of SQL statements as the delivered database's build and the
// program both read it: lines that hold only a comment are left out, and a
// statement ends where the engine finds it complete (a trigger's body holds
// statements of its own). Each statement comes without its final ";", as the
// engine keeps it in the schema.
class SqlScript {
public:
    static QStringList statements(const QString &script);
};

} // namespace zel
