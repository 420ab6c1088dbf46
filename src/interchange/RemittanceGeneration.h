#pragma once

#include "base/FileAccessError.h"
#include "interchange/RemittanceLot.h"

#include <QString>
#include <functional>
#include <optional>

namespace zel {

class AppContext;
class RemittanceDraft;
class RemittanceOutput;

// Writes the remittance file of one lot of the company in use: the checks and
// questions before it, the local file in the company folder and the copy in
// the transfer program's pickup folder. A failing step is offered again until
// the user gives up, which leaves both folders as they were.
class RemittanceGeneration {
public:
    enum class Outcome { Generated, Stopped };

    RemittanceGeneration(AppContext &context, qint64 lot);

    Outcome run();

private:
    using Step = std::function<std::optional<FileAccessError>()>;

    bool foldersReady();
    bool folderReady(const QString &folder, const QString &question, const QString &refusal);
    // The company in use still exists and has its agreement code.
    bool companyReady() const;
    // Reads the lot, writing the lot's file meanwhile.
    RemittanceDraft drafted(const RemittanceLot &rows, RemittanceOutput &output);
    RemittanceDraft written(const RemittanceLot &rows, RemittanceOutput &output);
    // Whether the lot may be written, by what the draft found; a refusal is shown.
    bool lotReady(const RemittanceDraft &draft);
    bool writeAndPublish(const RemittanceLot &rows, RemittanceOutput &output, RemittanceDraft &draft);
    bool retrying(const Step &step);
    bool refuse(const QString &text);

    AppContext &m_context;
    qint64 m_lot;
    QString m_companyFolder;
};

} // namespace zel
