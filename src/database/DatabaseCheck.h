#pragma once

#include "database/SqlError.h"

#include <QList>
#include <QString>

namespace zel {

// The engine's consistency check of a closed database file, and the
// presence of the delivered tables in it. Each problem comes back as an error
// number and a description; a file that cannot be read or is not a database
// is one problem, never a crash.
class DatabaseCheck {
public:
    static inline const QString kCorruptNumber = QStringLiteral("11");

    // Light reads what costs the same whatever the file holds: the header
    // (a file shorter than the header says is cut off) and the schema, with
    // the delivered tables. Full reads every page, record and b-tree and
    // matches every index against its table, in time that grows with the file.
    enum class Depth { Light, Full };

    static QList<SqlError> problems(const QString &file, Depth depth);
    // True when the check could not read the file because another program
    // holds it locked: the file is busy, not damaged.
    static bool isBusy(const QList<SqlError> &problems);
    // True when the file could not be checked because the database driver
    // runs another SQLite than the program: the program, not the file, is
    // at fault.
    static bool isEngineMismatch(const QList<SqlError> &problems);
};

} // namespace zel
