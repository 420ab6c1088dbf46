#include "registers/screens/ClientListScreen.h"

#include "registers/ClientList.h"

namespace zel {

ClientListScreen::ClientListScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : ListScreen(std::make_unique<ClientList>(context), parent)
{
    Q_UNUSED(request);
    setObjectName(QStringLiteral("Lista_Clientes"));
    addButton(QStringLiteral("Pesquisa"), QStringLiteral("&Pesquisa(F4)"), {}, Qt::Key_F4, [this] { search(); });
    addButton(QStringLiteral("Excluir"), QStringLiteral("&Excluir(Del)"), QStringLiteral("&Excluir\r\n< Del >"),
              Qt::Key_Delete, [this] { remove(); });
    addButton(QStringLiteral("Consultar"), QStringLiteral("&Consultar"), QStringLiteral("&Consultar\r\n< F12 >"),
              Qt::Key_F12, [this] { consult(); });
    addButton(QStringLiteral("Incluir"), QStringLiteral("&Incluir(Ins)"), QStringLiteral("&Incluir\r\n< Ins >"),
              Qt::Key_Insert, [this] { include(); });
    m_exit = addButton(QStringLiteral("Sair"), QStringLiteral("Sai&r(Esc)"), QStringLiteral("Sai&r\r\n< Esc >"), 0,
                       [this] { exit(); });
    build(QStringLiteral("CLIENTES"), QStringLiteral("Total de Clientes:"));
}

} // namespace zel
