#pragma once

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch relatorio (bordero --empresa C --lote N | critica --empresa C
// --retorno ARQUIVO | clientes | totais | arquivo ARQUIVO) --pdf SAIDA:
// writes the pages the report window prints as one PDF, atomically.
int runRelatorio(BatchSession &session, const BatchArguments &arguments);

} // namespace zel
