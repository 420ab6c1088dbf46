#pragma once

#include <QString>
#include <optional>

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch lote --empresa CODIGO --lote N [--cancelamento] [--repetir M
// [--mesmos-valores]] [--valor V] [--vencimento DD/MM/AAAA] [--confirmar]:
// creates lot N (or, for "proximo", the number the new-lot screen proposes,
// printed first) of the company for all its clients, or for the clients of
// lot M (with its values when asked), and gives every debit the value and
// the due date through the rules of the lot screen, all in one transaction.
// A rule that would have the value or date typed again refuses; one that asks
// for confirmation is answered Yes only with --confirmar.
int runLote(BatchSession &session, const BatchArguments &arguments);
// --mesmos-valores needs --repetir.
std::optional<QString> checkLote(const BatchArguments &arguments);

} // namespace zel
