#pragma once

#include <QString>
#include <optional>

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch retorno --empresa CODIGO [--confirmar] ARQUIVO: processes a
// return file for the company of that code, as the return screen's
// "Processar" does; its question about a sequence number the bank already
// sent is answered by --confirmar. zel-batch retorno --pendentes [--empresa
// CODIGO] [--confirmar]: every file waiting in the return folder (PendingReturns).
int runRetorno(BatchSession &session, const BatchArguments &arguments);
// Either ARQUIVO with --empresa, or --pendentes.
std::optional<QString> checkRetorno(const BatchArguments &arguments);

} // namespace zel
