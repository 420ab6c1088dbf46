#pragma once

#include "interchange/FileJob.h"

namespace zel {

// Processes one return of debits or registrations: checks its header against
// the company in use, keeps a copy, applies every record in one transaction
// and, once committed, moves the file to the processed files.
class ReturnProcessor final : public FileJob {
public:
    explicit ReturnProcessor(AppContext &context);

private:
    bool accepts(const QString &name, QByteArrayView firstLine) override;
    void prepare(FileSnapshot &file, const QString &folder, const QString &name) override;
    void apply(FileSnapshot &file, const QString &name, qint64 lines, const Progress &progress) override;
    void report(const QString &name) override;

    QString agreementInUse();
};

} // namespace zel
