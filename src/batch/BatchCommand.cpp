/*
 * Builds the usage line from a command's declarations and checks option values against their
 * declared kind.
 */
#include "batch/BatchCommand.h"

#include <QStringList>

#include <limits>

namespace zel {

QString BatchOption::synopsis() const
{
    QString text = QStringLiteral("--") + QLatin1String(name);
    if (valueName)
        text += u' ' + QLatin1String(valueName);
    return text;
}

bool BatchOption::accepts(const QString &text) const
{
    if (value == Value::Text)
        return true;
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    // A company code must fit 16 signed bits: 32767 passes, 32768 does not.
    const qint64 most =
        value == Value::CompanyCode ? std::numeric_limits<int16_t>::max() : std::numeric_limits<qint64>::max();
    // Empty, non-numeric or overflowing text clears isNumber; zero and negatives fail the range.
    return isNumber && number > 0 && number <= most;
}

QString BatchCommand::synopsis() const
{
    QStringList words{QLatin1String(name)};
    // Brackets mark optional options; argument names already carry their own.
    for (const BatchOption &option : options)
        words << (option.required ? option.synopsis() : u'[' + option.synopsis() + u']');
    for (const char *argument : arguments)
        words << QLatin1String(argument);
    return words.join(u' ');
}

} // namespace zel
