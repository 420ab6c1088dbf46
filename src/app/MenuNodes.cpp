#include "app/MenuNodes.h"

namespace zel {

const QList<MenuNode> &menuNodes()
{
    static const QList<MenuNode> nodes = {
        {1, QStringLiteral("A"), {}, QStringLiteral("Empresa")},
        {2, QStringLiteral("B"), {}, QStringLiteral("Cadastrar")},
        {3, QStringLiteral("B1"), QStringLiteral("B"), QStringLiteral("Clientes")},
        {4, QStringLiteral("C"), {}, QStringLiteral("Lote de Dados")},
        {5, QStringLiteral("C2"), QStringLiteral("C"), QStringLiteral("Criar Novo Lote")},
        {6, QStringLiteral("C1"), QStringLiteral("C"), QStringLiteral("Consultar lote Existente")},
        {7, QStringLiteral("C3"), QStringLiteral("C"), QStringLiteral("Excluir um Lote")},
        {8, QStringLiteral("D"), {}, QStringLiteral("Arquivos")},
        {9, QStringLiteral("D1"), QStringLiteral("D"), QStringLiteral("Gerar Remessa")},
        {10, QStringLiteral("D2"), QStringLiteral("D"), QStringLiteral("Processar Retorno")},
        {11, QStringLiteral("D3"), QStringLiteral("D"), QStringLiteral("Consultar Arquivo")},
        {12, QStringLiteral("D4"), QStringLiteral("D3"), QStringLiteral("Remessa")},
        {13, QStringLiteral("D5"), QStringLiteral("D3"), QStringLiteral("Retorno")},
        {14, QStringLiteral("E"), {}, QStringLiteral("Relatório")},
        {15, QStringLiteral("E1"), QStringLiteral("E"), QStringLiteral("Borderô de Remessa")},
        {16, QStringLiteral("E2"), QStringLiteral("E"), QStringLiteral("Crítica de Retorno")},
        {17, QStringLiteral("E3"), QStringLiteral("E"), QStringLiteral("Clientes Cadastrados")},
        {18, QStringLiteral("E4"), QStringLiteral("E"), QStringLiteral("Totais de Remessas por Cliente")},
        {19, QStringLiteral("E5"), QStringLiteral("E"), QStringLiteral("Reimpressão da Crítica de Retorno")},
        {20, QStringLiteral("F"), {}, QStringLiteral("Importar Clientes")},
        {21, QStringLiteral("G"), {}, QStringLiteral("EDI Velantis")},
        {22, QStringLiteral("H"), {}, QStringLiteral("Parâmetros")},
        {23, QStringLiteral("I"), {}, QStringLiteral("Sair")},
    };
    return nodes;
}

} // namespace zel
