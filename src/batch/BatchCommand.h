#pragma once

#include <QStringList>

namespace zel {

class BatchSession;

// One command of zel-batch. `run` gets the arguments after the command's
// name; it checks them (BatchSession::usageError on a usage error), then
// calls session.open() and stops with its code when that is not kSuccess,
// then does its job and returns the exit code.
struct BatchCommand {
    const char *name;
    const char *usage;
    int (*run)(BatchSession &session, const QStringList &arguments);
};

} // namespace zel
