#pragma once

#include "interchange/ReturnFileAction.h"

#include <QString>

namespace zel {

class BatchSession;

// Runs the return screen's action on one file, whose folder counts as the
// chosen folder; returns the exit code. `file` is an absolute path as
// ArgumentText decodes it: its name need not be UTF-8.
int runFileAction(BatchSession &session, ReturnFileAction::Mode mode, const QString &file);

// Says that `file`, as the caller named it, is not there; returns the exit
// code of a file that cannot be used.
int fileNotFound(BatchSession &session, const QString &file);

} // namespace zel
