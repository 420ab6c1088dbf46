#include "batch/BatchCommand.h"

#include <QStringList>

namespace zel {

QString BatchOption::synopsis() const
{
    QString text = QStringLiteral("--") + QLatin1String(name);
    if (valueName)
        text += u' ' + QLatin1String(valueName);
    return text;
}

QString BatchCommand::synopsis() const
{
    QStringList words{QLatin1String(name)};
    for (const BatchOption &option : options)
        words << (option.required ? option.synopsis() : u'[' + option.synopsis() + u']');
    for (const char *argument : arguments)
        words << QLatin1String(argument);
    return words.join(u' ');
}

} // namespace zel
