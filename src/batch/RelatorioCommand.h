#pragma once

#include <QString>
#include <optional>

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch relatorio (bordero --empresa C --lote N | critica --empresa C
// --retorno ARQUIVO | clientes | totais | arquivo ARQUIVO) --pdf SAIDA:
// writes the pages the report window prints as one PDF, atomically.
int runRelatorio(BatchSession &session, const BatchArguments &arguments);
// What each report needs besides --pdf: the reason of a usage error.
std::optional<QString> checkRelatorio(const BatchArguments &arguments);

} // namespace zel
