#pragma once

#include <QString>
#include <QStringList>

// The command line of zel-batch: the options before the command, the
// command, and the command's own options and arguments.
namespace zel {
struct BatchCommand;
}

namespace zel::BatchCommandLine {

// Runs what the arguments of main() ask for and returns the exit code. The
// application object is made here, once the command is known.
int run(int &argc, char **argv);

// The text of --help: every command, the options and the exit codes.
QString usage();
// The text of COMANDO --help: that command's line, what it does and its options.
QString commandUsage(const BatchCommand &command);

// Prints "zel-batch: " + reason, then the usage (of `command` alone, when
// the error is in its part of the line), to standard error; returns
// BatchSession::kUnusable.
int usageError(const QString &reason, const BatchCommand *command = nullptr);

} // namespace zel::BatchCommandLine
