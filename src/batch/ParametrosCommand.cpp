/*
 * Loads the stored parameters into a list, lays the options given over it, then prints the list or
 * saves it whole. The field index ties kOptions to that list, so both must keep the same order.
 */
#include "batch/ParametrosCommand.h"

#include "app/ParameterSettings.h"
#include "batch/BatchArguments.h"
#include "batch/BatchSession.h"

#include <QDir>

namespace zel {

namespace {

// The options in the order of the screen's fields.
constexpr const char *kOptions[ParameterSettings::kFieldCount] = {"remessa", "retorno", "transmissao", "reimpressao"};

void print(const QStringList &paths)
{
    // value() gives an empty text for an index the list does not have, so each option still gets
    // its line.
    for (int field = 0; field < ParameterSettings::kFieldCount; ++field)
        ConsoleMessages::print(QLatin1String(kOptions[field]) + u'\t' + QDir::toNativeSeparators(paths.value(field)));
}

} // namespace

int runParametros(BatchSession &session, const BatchArguments &arguments)
{
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    ParameterSettings parametros(session.context());
    QStringList fields = parametros.load();
    bool changed = false;
    for (int field = 0; field < ParameterSettings::kFieldCount; ++field) {
        if (!arguments.isSet(kOptions[field]))
            continue;
        const QString typed = arguments.value(kOptions[field]);
        // A blank value stays blank, for the screen's message.
        fields[field] = typed.trimmed().isEmpty() ? typed : arguments.callerFile(typed);
        // Set by the option being present, not by a difference: typing the stored value again
        // still runs the save and its checks.
        changed = true;
    }
    if (!changed) {
        print(fields);
        return BatchSession::kSuccess;
    }
    return parametros.save(fields).saved ? BatchSession::kSuccess : BatchSession::kRefused;
}

} // namespace zel
