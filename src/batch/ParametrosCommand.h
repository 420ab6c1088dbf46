#pragma once

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch parametros [--remessa DIR] [--retorno DIR] [--transmissao
// PROGRAMA] [--reimpressao DIR]: without options prints the four stored
// parameters, one "nome<TAB>valor" a line; with some, stores them (the
// others as they are) through the checks of the parameters screen's save.
int runParametros(BatchSession &session, const BatchArguments &arguments);

} // namespace zel
