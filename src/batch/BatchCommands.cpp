/*
 * Describes the batch program's command line as data: one row per command, with its options,
 * arguments, help text and the functions that carry it out. Rows and functions are tied together
 * by plain strings: checkEmpresa asks for "codigo" by the spelling used here, so renaming an
 * option means changing both sides. Some rows add a check function for rules that a single
 * option's fields can't express, such as an option needed by one action and refused by another. A
 * check receives the arguments without a session, so it can judge them with no database open.
 */
#include "batch/BatchCommands.h"
#include "batch/BackupCommand.h"
#include "batch/EmpresaCommand.h"
#include "batch/ImportarCommand.h"
#include "batch/LoteCommand.h"
#include "batch/LotesCommand.h"
#include "batch/ParametrosCommand.h"
#include "batch/RelatorioCommand.h"
#include "batch/RemessaCommand.h"
#include "batch/RetornoCommand.h"
#include "batch/VerifyCommand.h"

namespace zel {

// Returns a reference to one shared table, not a copy. The table is built on the first call, and
// since the vector is const its rows never move, so a caller may hold a pointer to a row, such as
// the one usageError takes. The check in a row can be essential: runEmpresa treats an action it
// doesn't recognise as excluir, so without checkEmpresa a mistyped action would go on to delete
// the company given by --codigo.
const std::vector<BatchCommand> &batchCommands()
{
    // An option's fields are its name, the placeholder for its value (nullptr for a switch that
    // takes none), whether it is required, the kind of value and a help text. Required means
    // required in every use: empresa leaves codigo at false because listar refuses it, and
    // checkEmpresa demands it for the other actions. The kind follows what is accepted: --lote is
    // Text in lote, which also takes the word proximo, but Number in remessa. For example,
    // "empresa incluir --codigo 5 --convenio 12A" has all its names right, yet checkEmpresa
    // refuses it because 12A isn't all digits.
    static const std::vector<BatchCommand> commands{
        {"verificar",
         {{"completo", nullptr, false, BatchOption::Value::Text,
           "verifica o banco de dados por inteiro e os totais dos lotes e dos clientes (demora com um banco grande)"}},
         {},
         "mostra a pasta do programa, abre-a com as verificações do programa e atualiza o banco de dados",
         runVerificar},
        {"empresa",
         {{"codigo", "N", false, BatchOption::Value::CompanyCode},
          {"convenio", "C"},
          {"nome", "NOME"},
          {"sigla", "SS"}},
         {"ACAO"},
         "as empresas, com as verificações das telas de empresas:\n"
         "  listar                                      uma linha por empresa: código, convênio, sigla e nome\n"
         "  incluir --codigo N --convenio C --nome NOME --sigla SS\n"
         "                                              inclui a empresa de código N\n"
         "  alterar --codigo N [--convenio C] [--nome NOME] [--sigla SS]\n"
         "                                              altera o que for dado da empresa de código N\n"
         "  excluir --codigo N                          exclui a empresa de código N, se não tiver débitos",
         runEmpresa,
         checkEmpresa},
        {"parametros",
         {{"remessa", "DIR", false, BatchOption::Value::Text, "a pasta de onde o EDI recolhe as remessas"},
          {"retorno", "DIR", false, BatchOption::Value::Text, "a pasta onde o EDI deixa os retornos"},
          {"transmissao", "PROGRAMA", false, BatchOption::Value::Text, "o programa de transmissão (EDI)"},
          {"reimpressao", "DIR", false, BatchOption::Value::Text, "a pasta das críticas para reimpressão"}},
         {},
         "sem opções, mostra os quatro parâmetros (nome<TAB>valor); com opções, grava os dados\n"
         "com as verificações da tela de parâmetros",
         runParametros},
        {"lote",
         {{"empresa", "CODIGO", true, BatchOption::Value::CompanyCode},
          {"lote", "N", true, BatchOption::Value::Text,
           "o número do lote, ou proximo: o que a tela de novo lote propõe"},
          {"cancelamento", nullptr, false, BatchOption::Value::Text, "um lote de cancelamentos de débito"},
          {"repetir", "M", false, BatchOption::Value::Number, "os clientes do lote M em vez de todos os clientes"},
          {"mesmos-valores", nullptr, false, BatchOption::Value::Text, "com os valores do lote M"},
          {"valor", "V", false, BatchOption::Value::Text, "o valor de todos os débitos do lote (99999,99)"},
          {"vencimento", "DD/MM/AAAA", false, BatchOption::Value::Text, "o vencimento de todos os débitos do lote"},
          {"confirmar", nullptr, false, BatchOption::Value::Text,
           "confirma um valor ou vencimento que pede confirmação"}},
         {},
         "cria o lote N da empresa de código CODIGO com todos os clientes",
         runLote,
         checkLote},
        {"lotes",
         {{"empresa", "CODIGO", true, BatchOption::Value::CompanyCode}},
         {},
         "uma linha por lote da empresa: número, dia de criação, débitos, total e estado\n"
         "(sem remessa, aguardando transmissão, transmitido, retornado em parte, retornado)",
         runLotes},
        {"remessa",
         {{"empresa", "CODIGO", true, BatchOption::Value::CompanyCode},
          {"lote", "N", true, BatchOption::Value::Number},
          {"substituir", nullptr, false, BatchOption::Value::Text, "substitui o arquivo já gerado para o lote"}},
         {},
         "gera o arquivo de remessa do lote N da empresa de código CODIGO",
         runRemessa},
        {"retorno",
         {{"empresa", "CODIGO", false, BatchOption::Value::CompanyCode},
          {"confirmar", nullptr, false, BatchOption::Value::Text,
           "processa um retorno cujo NSA não é posterior ao último processado da empresa"},
          {"pendentes", nullptr, false, BatchOption::Value::Text,
           "todos os arquivos que aguardam na pasta de retorno, na ordem da tela, cada um\n"
           "                      para a empresa cujo convênio o cabeçalho nomeia (ou a de --empresa)"}},
         {"[ARQUIVO]"},
         "processa o arquivo de retorno ARQUIVO para a empresa de código CODIGO (ou, com --pendentes,\n"
         "cada arquivo que aguarda na pasta de retorno)",
         runRetorno,
         checkRetorno},
        {"importar", {}, {"ARQUIVO"}, "importa os clientes do arquivo ARQUIVO", runImportar},
        {"relatorio",
         {{"empresa", "CODIGO", false, BatchOption::Value::CompanyCode},
          {"lote", "N", false, BatchOption::Value::Number},
          {"retorno", "ARQUIVO"},
          {"pdf", "SAIDA", true}},
         {"RELATORIO", "[ARQUIVO]"},
         "grava em SAIDA, como PDF, as páginas do RELATORIO que a janela de relatórios imprime:\n"
         "  bordero --empresa CODIGO --lote N            o borderô do lote\n"
         "  critica --empresa CODIGO --retorno ARQUIVO   a crítica do retorno\n"
         "  clientes                                     os clientes cadastrados\n"
         "  totais                                       os totais de remessas por cliente\n"
         "  arquivo ARQUIVO                              um relatório do banco (.Rel ou .Rap)",
         runRelatorio,
         checkRelatorio,
         BatchCommand::Application::Gui},
        {"backup",
         {},
         {"ARQUIVO"},
         "grava em ARQUIVO uma cópia de segurança do banco de dados (substitui só uma cópia anterior)",
         runBackup},
        {"restaurar",
         {},
         {"ARQUIVO"},
         "põe a cópia de segurança ARQUIVO no lugar do banco de dados, depois de verificá-la inteira;\n"
         "o banco de dados atual fica guardado ao lado, como ZEL-aaaa-mm-dd-hhmmss.mdb",
         runRestaurar},
    };
    // The vector must stay static: as an ordinary local it would be destroyed here and the
    // returned reference would dangle.
    return commands;
}

} // namespace zel
