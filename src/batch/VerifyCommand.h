#pragma once

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch verificar: opens the program folder as the start-up does and
// brings its database to the current schema.
int runVerificar(BatchSession &session, const BatchArguments &arguments);

} // namespace zel
