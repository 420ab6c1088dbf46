#pragma once

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch remessa --empresa CODIGO --lote N [--substituir]: writes the
// remittance of lot N of the company CODIGO, creating missing folders and
// replacing an earlier file only when asked to.
int runRemessa(BatchSession &session, const BatchArguments &arguments);

} // namespace zel
