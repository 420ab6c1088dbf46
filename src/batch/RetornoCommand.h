#pragma once

#include <QStringList>

namespace zel {

class BatchSession;

// zel-batch retorno --empresa CODIGO ARQUIVO: processes a return file for
// the company of that code, as the return screen's "Processar" does.
int runRetorno(BatchSession &session, const QStringList &arguments);

} // namespace zel
