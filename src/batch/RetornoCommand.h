#pragma once

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch retorno --empresa CODIGO [--confirmar] ARQUIVO: processes a
// return file for the company of that code, as the return screen's
// "Processar" does; its question about a sequence number the bank already
// sent is answered by --confirmar.
int runRetorno(BatchSession &session, const BatchArguments &arguments);

} // namespace zel
