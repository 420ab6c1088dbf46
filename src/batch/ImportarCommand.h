#pragma once

#include <QStringList>

namespace zel {

class BatchSession;

// zel-batch importar ARQUIVO: imports the clients of a file, as the return
// screen's "Importar" does.
int runImportar(BatchSession &session, const QStringList &arguments);

} // namespace zel
