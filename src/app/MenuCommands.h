#pragma once

#include "app/AppContext.h"

#include <QSqlQuery>
#include <QString>
#include <functional>

namespace zel {

// The command of every node of the main window's tree: its checks and
// messages, the values it sets and the screen it opens, by node position.
class MenuCommands {
public:
    // Starts a program as a separate process without waiting for it; false when it cannot start.
    using ProgramStarter = std::function<bool(const QString &program)>;
    enum class Outcome { Done, CloseMainWindow };

    explicit MenuCommands(AppContext &context, ProgramStarter startProgram = startDetached);

    // Runs the command of the node at `position` (1-based, see menuNodes()).
    // Group nodes and unknown positions run nothing.
    Outcome run(int position);

    static bool startDetached(const QString &program);

    static const QString kInvalidAgreement;
    static const QString kCompanyNotFound;
    static const QString kNoClients;
    static const QString kNoLotToSend;
    static const QString kNoLotForReturn;
    static const QString kTransferProgramInvalid;
    static QString transferProgramMissing(const QString &path);

private:
    void open(const QString &screen, const QString &mode = {}, const QString &title = {},
              const QMap<QString, QString> &captions = {});
    void openReturns(const QString &mode, const QString &title, const QString &action);
    bool firstCompanyHasAgreement();
    bool companyInUseHasAgreement();
    bool hasAgreement(QSqlQuery company);
    bool clientsExist();
    bool debitsExist(const QString &refusal);
    void launchTransferProgram();

    AppContext &m_context;
    ProgramStarter m_startProgram;
};

} // namespace zel
