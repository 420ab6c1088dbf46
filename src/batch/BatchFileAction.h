#pragma once

#include "interchange/ReturnFileAction.h"

#include <QString>

namespace zel {

class BatchSession;

// Runs the return screen's action on one file, whose folder counts as the
// chosen folder; returns the exit code. `file` is an absolute path as
// ArgumentText decodes it: its name need not be UTF-8.
int runFileAction(BatchSession &session, ReturnFileAction::Mode mode, const QString &file);

} // namespace zel
