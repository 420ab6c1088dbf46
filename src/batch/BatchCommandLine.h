#pragma once

#include <QString>
#include <QStringList>

// The command line of zel-batch: the options before the command, the
// command, and the command's own options and arguments.
namespace zel::BatchCommandLine {

// Runs what the arguments of main() ask for and returns the exit code. The
// application object is made here, once the command is known.
int run(int &argc, char **argv);

// The text of --help.
QString usage();

// Prints "zel-batch: " + reason, then the usage, to standard error; returns
// BatchSession::kUnusable.
int usageError(const QString &reason);

} // namespace zel::BatchCommandLine
