#pragma once

#include "base/Progress.h"
#include "interchange/ActionOutcome.h"

#include <QString>

class QSaveFile;

namespace zel {

class AppContext;

// Imports clients from a file of client lines: valid new accounts are staged
// in Import.Mdb and added to the clients in one transaction, refused accounts
// are listed in "Cliente.log", and the file moves to the processed files.
class ClientImport {
public:
    explicit ClientImport(AppContext &context);

    ActionOutcome run(const QString &folder, const QString &name, const Progress &progress = {});

private:
    bool fileAccepted(const QString &path, const QString &name, qint64 &lines);
    bool import(const QString &path, qint64 lines, QSaveFile &log, const Progress &progress);
    void stage(const QString &path, qint64 lines, QSaveFile &log, bool &refused, const Progress &progress);

    AppContext &m_context;
};

} // namespace zel
