#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zel {

// The order of names a Brazilian reader expects: a letter with an accent
// sorts with its letter and case never moves a name; names that fold alike
// follow their exact text without the blanks around it, then whatever key
// the list adds.
//
// A table with a name column (CL_Nome, EM_Nome) carries two generated
// columns built of plain SQL: <name>_Maiusculas, the trimmed name in capitals
// with the capitals' accents taken off, and <name>_Ordem, the sort key: that
// text with the small letters' accents taken off too, character 1, then the
// trimmed name (so that blanks an import left after a name never part it
// from the same name typed). Any sqlite3 shell reads them and computes them for the rows
// it writes, so such a row sorts in its place, and the key's index needs
// nothing the program registers. Names of plain ASCII skip the replacements.
// (Two columns, as the engine's parser takes about 25 nested calls in one
// column's expression.)
class NameOrder {
public:
    // "CL_Nome" gives "CL_Nome_Ordem".
    static QString keyOf(const QString &nameColumn);
    // "CL_Nome" gives "CL_Nome_Maiusculas".
    static QString capitalsOf(const QString &nameColumn);
    // The ALTER TABLE statements that add both columns to `table`, in order.
    static QStringList addColumns(const QString &table, const QString &nameColumn);
    // What the key of `name` starts with, as the SQL computes it.
    static QString folded(const QString &name);

    // The rows whose name starts with `answer` (accents, case and the blanks
    // around it ignored), for `keyColumn`: the condition and its two values.
    static QString startsWith(const QString &keyColumn);
    static QVariantList startsWithValues(const QString &answer);
    // True when `answer` holds a letter, so that a search looks for a name.
    static bool isName(const QString &answer);
};

} // namespace zel
