#include "app/MenuCommands.h"

#include "app/BusyCursor.h"
#include "base/Files.h"
#include "database/Database.h"
#include "database/SqlError.h"

#include <QFileInfo>
#include <QProcess>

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

namespace {

const QString kExitCaption = QStringLiteral("Sai&r\r\n< Esc >");
const QString kEditFiles = QStringLiteral("Editar_Remessa_Retorno");
const QString kLots = QStringLiteral("Lista_Reg_Lote");

} // namespace

MenuCommands::MenuCommands(AppContext &context, ProgramStarter startProgram)
    : m_context(context)
    , m_startProgram(std::move(startProgram))
{
}

bool MenuCommands::startDetached(const QString &program)
{
    return QProcess::startDetached(QFileInfo(files::resolve(program)).absoluteFilePath(), {});
}

MenuCommands::Outcome MenuCommands::run(int position)
{
    AppState &state = m_context.state;
    try {
        switch (position) {
        case 1:
            state.Registro_Atual = QStringLiteral("0");
            open(QStringLiteral("Lista_Empresas"));
            break;
        case 3:
            if (firstCompanyHasAgreement()) {
                state.Registro_Atual = QStringLiteral("0");
                open(QStringLiteral("Lista_Clientes"));
            }
            break;
        case 5:
            if (companyInUseHasAgreement() && clientsExist())
                open(QStringLiteral("Tipo_Selecao"));
            break;
        case 6:
            open(kLots, QStringLiteral("1"));
            break;
        case 7:
            open(kLots, QStringLiteral("2"));
            break;
        case 9:
            if (debitsExist(kNoLotToSend))
                open(kLots, QStringLiteral("4"));
            break;
        case 10:
            if (debitsExist(kNoLotForReturn))
                openReturns(QStringLiteral("1"), QStringLiteral("PROCESSAR RETORNO"), QStringLiteral("&Processar"));
            break;
        case 12:
            open(kEditFiles, QStringLiteral("1"), QStringLiteral("CONSULTAR REMESSA"));
            break;
        case 13:
            open(kEditFiles, QStringLiteral("2"), QStringLiteral("CONSULTAR RETORNO"));
            break;
        case 15:
            open(kEditFiles, QStringLiteral("3"), QStringLiteral("BORDERÔ"));
            break;
        case 16:
            open(kEditFiles, QStringLiteral("4"), QStringLiteral("CRÍTICA DO RETORNO"));
            break;
        case 17:
            open(QStringLiteral("DataReport10"));
            break;
        case 18:
            open(QStringLiteral("DataReport11"));
            break;
        case 19:
            open(kEditFiles, QStringLiteral("5"), QStringLiteral("REIMPRESSÃO DA CRÍTICA DO RETORNO"));
            break;
        case 20:
            openReturns(QStringLiteral("2"), QStringLiteral("IMPORTAR CLIENTES"), QStringLiteral("&Importar"));
            break;
        case 21:
            launchTransferProgram();
            break;
        case 22:
            open(QStringLiteral("Parametros"));
            break;
        case 23:
            open(QStringLiteral("Tela_Final"));
            return Outcome::CloseMainWindow;
        default:
            break; // group nodes
        }
    } catch (const SqlError &error) {
        m_context.messages().show(Message::plain(error.text()));
    }
    return Outcome::Done;
}

void MenuCommands::open(const QString &screen, const QString &mode, const QString &title,
                        const QMap<QString, QString> &captions)
{
    ScreenRequest request;
    request.screen = screen;
    request.mode = mode;
    request.title = title;
    request.captions = captions;
    m_context.screens().open(request);
}

void MenuCommands::openReturns(const QString &mode, const QString &title, const QString &action)
{
    open(QStringLiteral("Processar_Retorno"), mode, title,
         {{QStringLiteral("cmdSair"), kExitCaption},
          {QStringLiteral("cmdAcao"), action + QStringLiteral("\r\n< F10 >")}});
}

// The clients list needs the first stored company to have its agreement number.
bool MenuCommands::firstCompanyHasAgreement()
{
    return hasAgreement(Database::exec(
        m_context.database(), QStringLiteral("SELECT EM_Cod_Convenio FROM ZEL_Empresa ORDER BY EM_Codigo LIMIT 1")));
}

bool MenuCommands::companyInUseHasAgreement()
{
    return hasAgreement(Database::exec(m_context.database(),
                                       QStringLiteral("SELECT EM_Cod_Convenio FROM ZEL_Empresa WHERE EM_Codigo = ?"),
                                       {m_context.state.Empresa_Atual}));
}

// `company` selects one company's agreement number; refuses a missing company or an empty number.
bool MenuCommands::hasAgreement(QSqlQuery company)
{
    if (!company.next()) {
        m_context.messages().error(kCompanyNotFound);
        return false;
    }
    if (company.value(0).toString().isEmpty()) {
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

bool MenuCommands::debitsExist(const QString &refusal)
{
    if (Database::scalar(m_context.database(), QStringLiteral("SELECT EXISTS (SELECT 1 FROM ZEL_Remessas)")).toBool())
        return true;
    m_context.messages().error(refusal);
    return false;
}

void MenuCommands::launchTransferProgram()
{
    const QString program = m_context.state.Caminho_EDI;
    if (!files::fileExists(program)) {
        m_context.messages().error(transferProgramMissing(program));
        return;
    }
    bool started = false;
    {
        BusyCursor busy;
        started = m_startProgram(program);
    }
    if (!started)
        m_context.messages().show(Message::plain(kTransferProgramInvalid));
}

} // namespace zel
