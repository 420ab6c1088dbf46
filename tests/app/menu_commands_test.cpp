/*
 * Runs menu commands by position and checks the step each one returns: the screen it asks for, the
 * message shown and whether the menu closes. A data row supplies SQL, a company code and a
 * position; openContext() puts the SQL into the program folder before it opens the session, so the
 * context starts on prepared data. Messages are recorded by the shared fixture, and screens are
 * never opened here, because run() hands the request back for inspection. The transfer program
 * tests pass in a start function of their own, so no process is launched.
 */
#include "app/AppContext.h"
#include "app/MenuCommands.h"
#include "app/MenuNodes.h"
#include "database/Database.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScreenModeName.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QtTest>
#include <memory>

using namespace zel;
using test::RecordingScreenOpener;
using test::ScriptedMessages;
using test::TestProgramFolder;

namespace {

// Company 1 comes first and has a blank agreement code; company 2 has '123'. The order matters: a
// command that tests the first company refuses here, while one that tests the company in use
// passes when company 2 is in use.
const QString kCompanies =
    QStringLiteral("INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES "
                   "(1, '', 'SEM CONVENIO', 'SC'), (2, '123', 'COM CONVENIO', 'CC');");
// Company 2 alone, which makes the company with an agreement the first one as well.
const QString kGoodCompanyOnly = QStringLiteral(
    "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (2, '123', 'COM CONVENIO', 'CC');");
const QString kClient =
    QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.234.567', 'CLIENTE');");
// The debit belongs to company 7, and no row puts that company in use. Commands that need a debit
// still open with company 2 in use, so the condition tested is that some debit exists, whatever
// its company.
const QString kDebitOfAnotherCompany =
    QStringLiteral("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem) VALUES (7, 1);");

// Flattens a request into one comparable string. A blank mode or title keeps its separator, so a
// bare Lista_Empresas request reads "Lista_Empresas||".
QString describe(const ScreenRequest &request)
{
    QStringList parts{request.screen, test::screenModeName(request.mode), request.title};
    // Captions follow in the container's own order; the expected strings rely on cmdAcao coming
    // before cmdSair.
    for (auto caption = request.captions.cbegin(); caption != request.captions.cend(); ++caption)
        parts << caption.key() + u'=' + caption.value();
    return parts.join(u'|');
}

} // namespace

class MenuCommandsTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nodesInOrder();
    void commands_data();
    void commands();
    void transferProgram_data();
    void transferProgram();
    void databaseFailureStopsTheCommand();

private:
    void openContext(const QString &fixture);

    // Program paths handed to the start function in transferProgram(), in the order of the calls.
    QStringList m_started;
    bool m_startSucceeds = true;
};

void MenuCommandsTest::init()
{
    // Qt Test calls init() before each data row, so a row never sees the database or files of the
    // row before it.
    newFolder();
    m_started.clear();
    m_startSucceeds = true;
}

void MenuCommandsTest::cleanup()
{
    closeSession();
}

void MenuCommandsTest::openContext(const QString &fixture)
{
    // A blank fixture leaves the new folder as it is, which the rows for missing companies and
    // missing debits depend on.
    if (!fixture.isEmpty())
        m_folder->sql(fixture);
    openSession();
}

void MenuCommandsTest::nodesInOrder()
{
    const QList<MenuNode> &nodes = menuNodes();
    QCOMPARE(nodes.size(), 23);
    QStringList texts;
    for (int index = 0; index < nodes.size(); ++index) {
        // Positions count from 1 without gaps. The data rows rely on this: run(21) means
        // nodes[20], the node "EDI Velantis" checked below.
        QCOMPARE(nodes[index].position, index + 1);
        texts << nodes[index].text;
    }
    QCOMPARE(texts.mid(3, 4),
             QStringList({"Lote de Dados", "Criar Novo Lote", "Consultar lote Existente", "Excluir um Lote"}));
    // Index 11 is position 12, the node that opens the remittance files; it hangs under the nested
    // group "D3" instead of a top-level one.
    QCOMPARE(nodes[11].parent, QStringLiteral("D3"));
    QCOMPARE(nodes[20].text, QStringLiteral("EDI Velantis"));
}

void MenuCommandsTest::commands_data()
{
    QTest::addColumn<QString>("fixture");
    // The code of the company in use; 0 leaves the context without one.
    QTest::addColumn<int>("empresa");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("request"); // screen|mode|title|captions..., empty when nothing opens
    QTest::addColumn<QString>("message"); // error box, empty when none

    const QString processCaptions = QStringLiteral("|cmdAcao=&Processar\r\n< F10 >|cmdSair=Sai&r\r\n< Esc >");
    const QString importCaptions = QStringLiteral("|cmdAcao=&Importar\r\n< F10 >|cmdSair=Sai&r\r\n< Esc >");
    const QString everything = kCompanies + kClient + kDebitOfAnotherCompany;

    // Positions 2, 4, 8, 11 and 14 are nodes that only group others, while 0 and 24 lie just
    // outside the range 1 to 23. All the data is present, so a missing company, client or debit
    // cannot be the reason that nothing opens.
    for (int group : {2, 4, 8, 11, 14, 0, 24})
        QTest::newRow(qPrintable(QStringLiteral("group %1").arg(group))) << everything << 2 << group << ""
                                                                         << "";

    QTest::newRow("Empresa") << "" << 0 << 1 << "Lista_Empresas||"
                             << "";
    QTest::newRow("Clientes") << kGoodCompanyOnly << 2 << 3 << "Lista_Clientes||"
                              << "";
    // Company 2, in use, has an agreement, yet the command refuses because company 1 is the first
    // in the table and has none.
    QTest::newRow("Clientes tests the first company, not the one in use")
        << kCompanies << 2 << 3 << "" << MenuCommands::kInvalidAgreement;
    QTest::newRow("Clientes without companies") << "" << 0 << 3 << "" << MenuCommands::kCompanyNotFound;
    QTest::newRow("Criar Novo Lote") << everything << 2 << 5 << "Tipo_Selecao||"
                                     << "";
    // Same data as the row that opens; only the company in use changes, from 2 to 1.
    QTest::newRow("Criar Novo Lote, company without agreement")
        << everything << 1 << 5 << "" << MenuCommands::kInvalidAgreement;
    // No fixture row has code 9, so commands() puts a company marked as deleted in use.
    QTest::newRow("Criar Novo Lote, company deleted") << everything << 9 << 5 << "" << MenuCommands::kCompanyNotFound;
    QTest::newRow("Criar Novo Lote, no clients") << kCompanies << 2 << 5 << "" << MenuCommands::kNoClients;
    QTest::newRow("Consultar lote") << "" << 0 << 6 << "Lista_Reg_Lote|LotRegisterMode::Consult|"
                                    << "";
    QTest::newRow("Excluir lote") << "" << 0 << 7 << "Lista_Reg_Lote|LotRegisterMode::Delete|"
                                  << "";
    // The fixture has the debit but no company row, so company 2 counts as deleted here. The
    // screen opens all the same: this command depends on the debits and not on the company.
    QTest::newRow("Gerar Remessa") << kDebitOfAnotherCompany << 2 << 9 << "Lista_Reg_Lote|LotRegisterMode::Remittance|"
                                   << "";
    QTest::newRow("Gerar Remessa, no debits") << kCompanies << 2 << 9 << "" << MenuCommands::kNoLotToSend;
    QTest::newRow("Processar Retorno") << kDebitOfAnotherCompany << 2 << 10
                                       << "Processar_Retorno|ReturnScreenMode::ProcessReturns|PROCESSAR RETORNO"
            + processCaptions << "";
    QTest::newRow("Processar Retorno, no debits") << "" << 2 << 10 << "" << MenuCommands::kNoLotForReturn;
    QTest::newRow("Remessa") << "" << 0 << 12
                             << "Editar_Remessa_Retorno|FilePickerMode::ConsultarRemessa|CONSULTAR REMESSA"
                             << "";
    QTest::newRow("Retorno") << "" << 0 << 13
                             << "Editar_Remessa_Retorno|FilePickerMode::ConsultarRetorno|CONSULTAR RETORNO"
                             << "";
    QTest::newRow("Borderô") << "" << 0 << 15 << "Editar_Remessa_Retorno|FilePickerMode::Bordero|BORDERÔ"
                             << "";
    QTest::newRow("Crítica") << "" << 0 << 16 << "Editar_Remessa_Retorno|FilePickerMode::Critica|CRÍTICA DO RETORNO"
                             << "";
    QTest::newRow("Clientes Cadastrados") << "" << 0 << 17 << "DataReport10||"
                                          << "";
    QTest::newRow("Totais por Cliente") << "" << 0 << 18 << "DataReport11||"
                                        << "";
    QTest::newRow("Reimpressão")
        << "" << 0 << 19 << "Editar_Remessa_Retorno|FilePickerMode::Reimpressao|REIMPRESSÃO DA CRÍTICA DO RETORNO"
        << "";
    QTest::newRow("Importar Clientes") << "" << 0 << 20
                                       << "Processar_Retorno|ReturnScreenMode::ImportClients|IMPORTAR CLIENTES"
            + importCaptions << "";
    QTest::newRow("Parâmetros") << "" << 0 << 22 << "Parametros||"
                                << "";
    QTest::newRow("Sair") << "" << 0 << 23 << "Tela_Final||"
                          << "";
}

void MenuCommandsTest::commands()
{
    QFETCH(QString, fixture);
    QFETCH(int, empresa);
    QFETCH(int, position);
    QFETCH(QString, request);
    QFETCH(QString, message);
    openContext(fixture);
    // A code no company has stands for the company in use deleted meanwhile.
    if (empresa != 0)
        m_context->useCompany(CompanyInUse::read(m_context->database(), int16_t(empresa))
                                  .value_or(CompanyInUse{.code = int16_t(empresa), .deleted = true}));

    // run() only describes the screen to open in the step it returns; opening it is left to the
    // caller.
    const ScreenStep step = MenuCommands(*m_context).run(position);

    QStringList opened;
    if (step.open)
        opened << describe(*step.open);
    QCOMPARE(opened, request.isEmpty() ? QStringList() : QStringList{request});
    // The whole list of messages is compared, so a second box, or one shown along with an opened
    // screen, fails the row.
    QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(m_messages.shown().first().title, QStringLiteral("Mensagem"));
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
    }
    // Sair, position 23, is the only command that asks the menu to close; refused commands must
    // leave it open.
    QCOMPARE(step.closes, position == 23);
}

void MenuCommandsTest::transferProgram_data()
{
    QTest::addColumn<QString>("edi"); // relative to the program folder; "-" for an empty setting
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("message"); // "%1" stands for the setting
    QTest::addColumn<bool>("plain");

    QTest::newRow("starts") << "edi/Transfer.exe" << true << true << "" << false;
    // The file on disk is edi/Transfer.exe, so the lookup must ignore letter case even on a file
    // system that does not. The path started is still the setting as it was typed.
    QTest::newRow("other letter case") << "edi/transfer.EXE" << true << true << "" << false;
    // The program was found, so a start is attempted and recorded; the failure comes from the
    // start function returning false. This message has the plain title "ZEL" and no icon, unlike
    // the refusals for a program that is not found.
    QTest::newRow("cannot start") << "edi/Transfer.exe" << false << true << MenuCommands::kTransferProgramInvalid
                                  << true;
    QTest::newRow("missing") << "edi/Other.exe" << true << false << "O programa %1 não foi localizado..." << false;
    // The path exists, but a folder does not count as a program.
    QTest::newRow("a folder") << "edi" << true << false << "O programa %1 não foi localizado..." << false;
    // The "-" marker is needed because a blank relative path would resolve against the program
    // folder instead of giving a blank setting.
    QTest::newRow("empty") << "-" << true << false << "O programa %1 não foi localizado..." << false;
}

void MenuCommandsTest::transferProgram()
{
    QFETCH(QString, edi);
    QFETCH(bool, startSucceeds);
    QFETCH(bool, started);
    QFETCH(QString, message);
    QFETCH(bool, plain);
    m_folder->write(QStringLiteral("edi/Transfer.exe"), "program");
    openContext({});
    const QString setting = edi == u"-" ? QString() : m_folder->file(edi);
    m_context->useParameters({.transferProgram = setting});

    // Takes the place of the real process start: it records the path and answers with the row's
    // result.
    MenuCommands commands(*m_context, [this, startSucceeds](const QString &program) {
        m_started << program;
        return startSucceeds;
    });
    const ScreenStep step = commands.run(21);

    QCOMPARE(m_started, started ? QStringList{setting} : QStringList());
    // arg() is applied only when the text has a "%1", since Qt warns about an argument that has no
    // placeholder.
    QCOMPARE(m_messages.texts(),
             message.isEmpty() ? QStringList() : QStringList{message.contains(u"%1") ? message.arg(setting) : message});
    if (!message.isEmpty()) {
        const Message &shown = m_messages.shown().first();
        QCOMPARE(shown.title, plain ? QStringLiteral("ZEL") : QStringLiteral("Mensagem"));
        QCOMPARE(shown.icon, plain ? MessageIcon::None : MessageIcon::Error);
    }
    QVERIFY(!step.open);
}

void MenuCommandsTest::databaseFailureStopsTheCommand()
{
    // The clients table is dropped while the companies remain, so company 2 passes the agreement
    // test and the failure comes from looking for clients.
    openContext(QStringLiteral("DROP TABLE ZEL_Clientes;") + kCompanies);
    useStoredCompany(2);

    QVERIFY(!MenuCommands(*m_context).run(5).open);

    QCOMPARE(m_messages.shown().size(), 1);
    const Message &shown = m_messages.shown().first();
    // A database error differs from a refusal in its box: title "ZEL" and no icon, against
    // "Mensagem" with the error icon. Exactly one box may appear, and nothing opens after it.
    QCOMPARE(shown.title, QStringLiteral("ZEL"));
    QCOMPARE(shown.icon, MessageIcon::None);
    QVERIFY2(shown.text.contains(QStringLiteral(" - ")), qPrintable(shown.text));
}

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
