/*
 * Builds the fixed table of the main window's commands, which MenuCommands searches by position.
 * Small helpers each fill in one kind of command: opening a screen, starting the transfer program
 * or closing the main window. Nodes that carry an empty command serve only as parents. The table
 * holds data alone; the checks it names are carried out in MenuCommands.
 */
#include "app/MenuNodes.h"

#include "app/FilePickerMode.h"
#include "app/LotRegisterMode.h"
#include "app/ReturnScreenMode.h"
#include "app/ScreenNames.h"

namespace zel {

namespace {

// Both arguments are taken by value and moved into the command. The two flags keep their false
// defaults, so such a command only opens its screen.
MenuCommand opens(ScreenRequest screen, QList<MenuCheck> checks = {})
{
    MenuCommand command;
    command.checks = std::move(checks);
    command.screen = std::move(screen);
    return command;
}

// The return screen, in the mode of processing returns or of importing clients.
ScreenRequest returnScreen(ReturnScreenMode mode, const QString &title, const QString &action)
{
    ScreenRequest request{ScreenNames::Processar_Retorno, mode, title};
    // Captions are paired with the names of the buttons they belong to. The exit caption is the
    // same in both modes, while the action varies: "&Processar" becomes "&Processar", a line
    // break, then "< F10 >".
    request.captions = {{QStringLiteral("cmdSair"), QStringLiteral("Sai&r\r\n< Esc >")},
                        {QStringLiteral("cmdAcao"), action + QStringLiteral("\r\n< F10 >")}};
    return request;
}

// Names no screen, so once the program has been started the step returned by MenuCommands::run
// opens nothing and leaves the main window as it is. The check comes first, so a missing file is
// reported before any start is tried.
MenuCommand startsTransferProgram()
{
    MenuCommand command;
    command.checks = {MenuCheck::TransferProgramExists};
    command.startsTransferProgram = true;
    return command;
}

MenuCommand closesProgram()
{
    MenuCommand command = opens(ScreenRequest{ScreenNames::Tela_Final});
    // Set on top of the screen request, so the step carries both: Tela_Final to open and the order
    // to close.
    command.closesMainWindow = true;
    return command;
}

} // namespace

const QList<MenuNode> &menuNodes()
{
    using namespace ScreenNames;
    // Built once, on the first call, and shared by reference afterwards. Positions must stay
    // unique, because the search stops at the first match. They follow neither the keys nor the
    // depth: C2 is at position 5 and C1 at 6, and D4 hangs under D3, not D. One screen may serve
    // several nodes, told apart by the mode: Lista_Reg_Lote opens from positions 6, 7 and 9.
    // Checks run in the order listed, so position 5 reports a bad agreement before missing
    // clients.
    static const QList<MenuNode> nodes = {
        {1, QStringLiteral("A"), {}, QStringLiteral("Empresa"), opens({Lista_Empresas})},
        {2, QStringLiteral("B"), {}, QStringLiteral("Cadastrar"), {}},
        {3, QStringLiteral("B1"), QStringLiteral("B"), QStringLiteral("Clientes"),
         opens({Lista_Clientes}, {MenuCheck::FirstCompanyHasAgreement})},
        {4, QStringLiteral("C"), {}, QStringLiteral("Lote de Dados"), {}},
        {5, QStringLiteral("C2"), QStringLiteral("C"), QStringLiteral("Criar Novo Lote"),
         opens({Tipo_Selecao}, {MenuCheck::CompanyInUseHasAgreement, MenuCheck::ClientsExist})},
        {6, QStringLiteral("C1"), QStringLiteral("C"), QStringLiteral("Consultar lote Existente"),
         opens({Lista_Reg_Lote, LotRegisterMode::Consult})},
        {7, QStringLiteral("C3"), QStringLiteral("C"), QStringLiteral("Excluir um Lote"),
         opens({Lista_Reg_Lote, LotRegisterMode::Delete})},
        {8, QStringLiteral("D"), {}, QStringLiteral("Arquivos"), {}},
        {9, QStringLiteral("D1"), QStringLiteral("D"), QStringLiteral("Gerar Remessa"),
         opens({Lista_Reg_Lote, LotRegisterMode::Remittance}, {MenuCheck::LotsToSend})},
        {10, QStringLiteral("D2"), QStringLiteral("D"), QStringLiteral("Processar Retorno"),
         opens(returnScreen(ReturnScreenMode::ProcessReturns, QStringLiteral("PROCESSAR RETORNO"),
                            QStringLiteral("&Processar")),
               {MenuCheck::LotsToReturn})},
        {11, QStringLiteral("D3"), QStringLiteral("D"), QStringLiteral("Consultar Arquivo"), {}},
        {12, QStringLiteral("D4"), QStringLiteral("D3"), QStringLiteral("Remessa"),
         opens({Editar_Remessa_Retorno, FilePickerMode::ConsultarRemessa, QStringLiteral("CONSULTAR REMESSA")})},
        {13, QStringLiteral("D5"), QStringLiteral("D3"), QStringLiteral("Retorno"),
         opens({Editar_Remessa_Retorno, FilePickerMode::ConsultarRetorno, QStringLiteral("CONSULTAR RETORNO")})},
        {14, QStringLiteral("E"), {}, QStringLiteral("Relatório"), {}},
        {15, QStringLiteral("E1"), QStringLiteral("E"), QStringLiteral("Borderô de Remessa"),
         opens({Editar_Remessa_Retorno, FilePickerMode::Bordero, QStringLiteral("BORDERÔ")})},
        {16, QStringLiteral("E2"), QStringLiteral("E"), QStringLiteral("Crítica de Retorno"),
         opens({Editar_Remessa_Retorno, FilePickerMode::Critica, QStringLiteral("CRÍTICA DO RETORNO")})},
        {17, QStringLiteral("E3"), QStringLiteral("E"), QStringLiteral("Clientes Cadastrados"), opens({DataReport10})},
        {18, QStringLiteral("E4"), QStringLiteral("E"), QStringLiteral("Totais de Remessas por Cliente"),
         opens({DataReport11})},
        {19, QStringLiteral("E5"), QStringLiteral("E"), QStringLiteral("Reimpressão da Crítica de Retorno"),
         opens({Editar_Remessa_Retorno, FilePickerMode::Reimpressao,
                QStringLiteral("REIMPRESSÃO DA CRÍTICA DO RETORNO")})},
        {20,
         QStringLiteral("F"),
         {},
         QStringLiteral("Importar Clientes"),
         opens(returnScreen(ReturnScreenMode::ImportClients, QStringLiteral("IMPORTAR CLIENTES"),
                            QStringLiteral("&Importar")))},
        {21, QStringLiteral("G"), {}, QStringLiteral("EDI Velantis"), startsTransferProgram()},
        {22, QStringLiteral("H"), {}, QStringLiteral("Parâmetros"), opens({Parametros})},
        {23, QStringLiteral("I"), {}, QStringLiteral("Sair"), closesProgram()},
    };
    return nodes;
}

} // namespace zel
