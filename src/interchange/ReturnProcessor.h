#pragma once

#include "base/Progress.h"
#include "interchange/ActionOutcome.h"

#include <QByteArrayView>
#include <QString>

namespace zel {

class AppContext;

// Processes one return of debits or registrations: checks its header against
// the company in use, keeps a copy, applies every record in one transaction
// and, once committed, moves the file to the processed files.
class ReturnProcessor {
public:
    explicit ReturnProcessor(AppContext &context);

    ActionOutcome run(const QString &folder, const QString &name, const Progress &progress = {});

private:
    bool headerAccepted(const QString &path);
    bool headerMatches(QByteArrayView header);
    QString agreementInUse();
    void apply(const QString &path, const QString &name, qint64 lines, const Progress &progress);

    AppContext &m_context;
};

} // namespace zel
