#pragma once

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch importar ARQUIVO: imports the clients of a file, as the return
// screen's "Importar" does.
int runImportar(BatchSession &session, const BatchArguments &arguments);

} // namespace zel
