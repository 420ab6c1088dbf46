#pragma once

#include "interchange/ReturnFileAction.h"

#include <QString>

namespace zel {

class BatchSession;

// Runs the return screen's action on one file, whose folder counts as the
// chosen folder; returns the exit code.
int runFileAction(BatchSession &session, ReturnFileAction::Mode mode, const QString &file);

} // namespace zel
