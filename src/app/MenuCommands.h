#pragma once

#include "app/AppContext.h"
#include "app/MenuNodes.h"
#include "app/ScreenStep.h"

#include <QString>
#include <functional>

namespace zel {

// Runs the commands of the main window's tree (see menuNodes()): their
// checks and messages and the values they set; it says which screen opens
// next, and the main window opens it.
class MenuCommands {
public:
    // Starts a program as a separate process without waiting for it; false when it cannot start.
    using ProgramStarter = std::function<bool(const QString &program)>;
    explicit MenuCommands(AppContext &context, ProgramStarter startProgram = startDetached);

    // Runs the command of the node at `position` (1-based, see menuNodes()) and
    // says what follows: the screen to open, if any, then whether the main
    // window closes. Group nodes and unknown positions run nothing.
    ScreenStep run(int position);
    ScreenStep run(const MenuCommand &command);

    static bool startDetached(const QString &program);

    static const QString kInvalidAgreement;
    static const QString kCompanyNotFound;
    static const QString kNoClients;
    static const QString kNoLotToSend;
    static const QString kNoLotForReturn;
    static const QString kTransferProgramInvalid;
    static QString transferProgramMissing(const QString &path);

private:
    bool passes(MenuCheck check);
    bool firstCompanyHasAgreement();
    bool companyInUseHasAgreement();
    bool hasAgreement(bool found, const QString &agreement);
    bool clientsExist();
    bool debitsExist(const QString &refusal);
    bool transferProgramExists();
    void startTransferProgram();

    AppContext &m_context;
    ProgramStarter m_startProgram;
};

} // namespace zel
