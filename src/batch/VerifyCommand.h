#pragma once

#include <QStringList>

namespace zel {

class BatchSession;

// zel-batch verificar: opens the program folder as the start-up does and
// brings its database to the current schema.
int runVerificar(BatchSession &session, const QStringList &arguments);

} // namespace zel
