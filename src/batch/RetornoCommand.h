#pragma once

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch retorno --empresa CODIGO ARQUIVO: processes a return file for
// the company of that code, as the return screen's "Processar" does.
int runRetorno(BatchSession &session, const BatchArguments &arguments);

} // namespace zel
