/*
 * Finds a command by its node's position, puts its checks in order and turns it into a ScreenStep
 * for the caller. The first check that fails has already shown its own refusal, and the command
 * then ends with an empty step. Most checks read the database through the shared AppContext; the
 * others read the company or the parameters that it holds. Once the checks have passed, the
 * transfer program is started if the command asks for it, and the step is filled in last.
 */
#include "app/MenuCommands.h"

#include "app/BusyCursor.h"
#include "base/Files.h"
#include "database/Database.h"
#include "database/ShowingFailure.h"

#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>

namespace zel {

const QString MenuCommands::kInvalidAgreement =
    QStringLiteral("Código de Convênio inválido.\r\nEntre em <Cadastrar> <Empresa>,\r\ne acerte a informação...");
const QString MenuCommands::kCompanyNotFound = QStringLiteral("Empresa não cadastrada...");
const QString MenuCommands::kNoClients =
    QStringLiteral("Não há cliente cadastrado.\r\nEntre em <Cadastrar> <Clientes>,\r\ne faça o cadastramento...");
const QString MenuCommands::kNoLotToSend =
    QStringLiteral("Não há lote para gerar remessa.\r\nCrie um lote e tente novamente...,");
const QString MenuCommands::kNoLotForReturn = QStringLiteral("Não há lote para processar retorno...");
const QString MenuCommands::kTransferProgramInvalid =
    QStringLiteral("EDI não existe ou não está definido corretamente nos parâmetros");

QString MenuCommands::transferProgramMissing(const QString &path)
{
    return QStringLiteral("O programa ") + path + QStringLiteral(" não foi localizado...");
}

// Keeps a reference to the context, which must outlive this object. The starter can be replaced,
// so a caller may run the commands without launching a process.
MenuCommands::MenuCommands(AppContext &context, ProgramStarter startProgram)
    : m_context(context)
    , m_startProgram(std::move(startProgram))
{
}

bool MenuCommands::startDetached(const QString &program)
{
    // The path is made absolute so that a bare file name is not searched for on the system path.
    // It goes as one program name with an empty argument list, so spaces in it do not split it.
    return QProcess::startDetached(QFileInfo(files::resolve(program)).absoluteFilePath(), {});
}

ScreenStep MenuCommands::run(int position)
{
    for (const MenuNode &node : menuNodes()) {
        // Compared with the node's own position, not used as an index, so 0 or a number past the
        // last node falls through to the empty step.
        if (node.position == position)
            return run(node.command);
    }
    return {};
}

ScreenStep MenuCommands::run(const MenuCommand &command)
{
    // The checks share one showingFailure call because several of them query the database; nothing
    // is started or opened unless its result is true.
    const bool passed = showingFailure(m_context.messages(), false, [&] {
        for (MenuCheck check : command.checks) {
            if (!passes(check))
                return false;
        }
        return true;
    });
    if (!passed)
        return {};
    if (command.startsTransferProgram)
        startTransferProgram();
    ScreenStep step;
    // A group node has no checks and no screen, so it gets this far and returns a step that opens
    // nothing.
    if (!command.screen.screen.isEmpty())
        step.open = command.screen;
    step.closes = command.closesMainWindow;
    return step;
}

bool MenuCommands::passes(MenuCheck check)
{
    switch (check) {
    case MenuCheck::FirstCompanyHasAgreement:
        return firstCompanyHasAgreement();
    case MenuCheck::CompanyInUseHasAgreement:
        return companyInUseHasAgreement();
    case MenuCheck::ClientsExist:
        return clientsExist();
    case MenuCheck::LotsToSend:
        return debitsExist(kNoLotToSend);
    case MenuCheck::LotsToReturn:
        return debitsExist(kNoLotForReturn);
    case MenuCheck::TransferProgramExists:
        return transferProgramExists();
    }
    // Reached only by a value outside the enumeration, which refuses the command.
    return false;
}

// The clients list needs the first stored company to have its agreement number.
bool MenuCommands::firstCompanyHasAgreement()
{
    QSqlQuery first = Database::exec(
        m_context.database(), QStringLiteral("SELECT EM_Cod_Convenio FROM ZEL_Empresa ORDER BY EM_Codigo LIMIT 1"));
    const bool found = first.next();
    // The value is read only when next() found a row; with an empty table the query has no current
    // record.
    return hasAgreement(found, found ? first.value(0).toString() : QString());
}

bool MenuCommands::companyInUseHasAgreement()
{
    const CompanyInUse &company = m_context.company();
    return hasAgreement(company.exists(), company.agreement);
}

// Refuses a missing company or an empty agreement number.
bool MenuCommands::hasAgreement(bool found, const QString &agreement)
{
    if (!found) {
        m_context.messages().error(kCompanyNotFound);
        return false;
    }
    if (agreement.isEmpty()) {
        m_context.messages().error(kInvalidAgreement);
        return false;
    }
    return true;
}

bool MenuCommands::clientsExist()
{
    if (Database::scalar(m_context.database(), QStringLiteral("SELECT EXISTS (SELECT 1 FROM ZEL_Clientes)")).toBool())
        return true;
    m_context.messages().error(kNoClients);
    return false;
}

// Serves both the sending and the return check: the query is the same and only the refusal text
// differs.
bool MenuCommands::debitsExist(const QString &refusal)
{
    if (Database::scalar(m_context.database(), QStringLiteral("SELECT EXISTS (SELECT 1 FROM ZEL_Remessas)")).toBool())
        return true;
    m_context.messages().error(refusal);
    return false;
}

bool MenuCommands::transferProgramExists()
{
    if (files::fileExists(m_context.parameters().transferProgram))
        return true;
    m_context.messages().error(transferProgramMissing(m_context.parameters().transferProgram));
    return false;
}

void MenuCommands::startTransferProgram()
{
    // The inner block ends the busy cursor's life before a failure message waits for the user.
    bool started = false;
    {
        BusyCursor busy;
        started = m_startProgram(m_context.parameters().transferProgram);
    }
    if (!started)
        m_context.messages().show(Message::plain(kTransferProgramInvalid));
}

} // namespace zel
