/*
 * Splits a script into statements by gathering lines until the engine finds the text complete, so
 * a statement ends only at a line's end.
 */
#include "database/SqlScript.h"

#include <sqlite3.h>

namespace zel {

QStringList SqlScript::statements(const QString &script)
{
    QStringList statements;
    QString current;
    for (const QString &line : script.split(u'\n')) {
        if (line.trimmed().startsWith(QLatin1String("--")) || (current.isEmpty() && line.trimmed().isEmpty()))
            continue;
        current += line + u'\n';
        // Semicolons inside a string or a trigger's body do not complete it.
        if (sqlite3_complete(current.toUtf8().constData())) {
            QString statement = current.trimmed();
            statement.chop(1);
            statements << statement;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

} // namespace zel
