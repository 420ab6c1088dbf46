#pragma once

#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace zel {

class BatchSession;

// zel-batch retorno --pendentes [--empresa CODIGO]: every file waiting in
// the return folder, in the order the return screen lists them, handled one
// after the other as its "Processar" does, each with its own messages. A
// return goes to the company given, or else to the one company whose
// agreement its header names; a file no company or more than one company
// matches is refused and stays where it is. The exit code is the worst of
// the files': 2, then 1, then 3, then 0.
class PendingReturns {
public:
    // `company`: the company of every return, when given.
    PendingReturns(BatchSession &session, std::optional<int16_t> company);

    int run();

private:
    // The names waiting in `folder`, as the system holds them.
    static QStringList waiting(const QString &folder);
    int handle(const QString &folder, const QString &name);
    // Makes the company of the return `path` the one in use.
    int useCompanyOf(const QString &path, const QString &name);

    BatchSession &m_session;
    std::optional<int16_t> m_company;
};

} // namespace zel
