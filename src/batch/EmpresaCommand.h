#pragma once

#include <QString>
#include <optional>

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch empresa (listar | incluir --codigo N --convenio C --nome NOME
// --sigla SS | alterar --codigo N [...] | excluir --codigo N): the companies
// register through the rules of its screens. listar prints one line per
// company: code, agreement, abbreviation and name, separated by tabs.
int runEmpresa(BatchSession &session, const BatchArguments &arguments);
// The options each action needs or takes, and what the edit screen's fields
// let be typed: an agreement of up to 6 digits, a name of up to 20
// characters, an abbreviation of up to 2.
std::optional<QString> checkEmpresa(const BatchArguments &arguments);

} // namespace zel
