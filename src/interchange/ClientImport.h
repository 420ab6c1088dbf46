#pragma once

#include "interchange/FileJob.h"

#include <QSaveFile>
#include <memory>

namespace zel {

// Imports clients from a file of client lines: valid new accounts are staged
// in Import.Mdb and added to the clients in one transaction, refused accounts
// are listed in "Cliente.log", and the file moves to the processed files.
class ClientImport final : public FileJob {
public:
    explicit ClientImport(AppContext &context);
    ~ClientImport() override;

private:
    class AttachedStaging;

    bool accepts(const QString &name, QByteArrayView firstLine) override;
    void prepare(FileSnapshot &file, const QString &folder, const QString &name) override;
    void apply(FileSnapshot &file, const QString &name, qint64 lines, const Progress &progress) override;
    void committed() override;
    void report(const QString &name, const QString &kept) override;

    void refuse(QByteArrayView accountField);

    std::unique_ptr<AttachedStaging> m_staging;
    QSaveFile m_log;
    bool m_refused = false;
};

} // namespace zel
