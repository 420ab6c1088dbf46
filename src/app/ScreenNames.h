#pragma once

#include <QString>
#include <QStringList>

// The name of every screen, as a screen asks to open it (ScreenRequest::screen),
// as each layer registers its factory, and as the screen's object name.
// A new screen gets its constant here and its name in all(); the registry
// test then checks that the production registry builds it.
namespace zel::ScreenNames {

inline const QString Parametros = QStringLiteral("Parametros");
inline const QString Selecionar_Caminho = QStringLiteral("Selecionar_Caminho");
inline const QString Tela_Final = QStringLiteral("Tela_Final");

inline const QString Lista_Empresas = QStringLiteral("Lista_Empresas");
inline const QString Cadastrar_Empresa = QStringLiteral("Cadastrar_Empresa");
inline const QString Lista_Clientes = QStringLiteral("Lista_Clientes");
inline const QString Cadastra_Clientes = QStringLiteral("Cadastra_Clientes");

inline const QString Tipo_Selecao = QStringLiteral("Tipo_Selecao");
inline const QString Seleciona_Clientes = QStringLiteral("Seleciona_Clientes");
inline const QString Lista_Reg_Lote = QStringLiteral("Lista_Reg_Lote");
inline const QString Lista_Lote = QStringLiteral("Lista_Lote");
inline const QString Form2 = QStringLiteral("Form2");
inline const QString Consulta_Reg_Lote = QStringLiteral("Consulta_Reg_Lote");

inline const QString Processar_Retorno = QStringLiteral("Processar_Retorno");

inline const QString Editar_Remessa_Retorno = QStringLiteral("Editar_Remessa_Retorno");
inline const QString Form3 = QStringLiteral("Form3");
inline const QString frmRetorno = QStringLiteral("frmRetorno");
inline const QString DataReport3 = QStringLiteral("DataReport3");
inline const QString DataReport4 = QStringLiteral("DataReport4");
inline const QString DataReport10 = QStringLiteral("DataReport10");
inline const QString DataReport11 = QStringLiteral("DataReport11");

// Every name above.
inline const QStringList &all()
{
    static const QStringList names = {
        // app
        Parametros,
        Selecionar_Caminho,
        Tela_Final,
        // registers
        Lista_Empresas,
        Cadastrar_Empresa,
        Lista_Clientes,
        Cadastra_Clientes,
        // lots
        Tipo_Selecao,
        Seleciona_Clientes,
        Lista_Reg_Lote,
        Lista_Lote,
        Form2,
        Consulta_Reg_Lote,
        // interchange
        Processar_Retorno,
        // reports
        Editar_Remessa_Retorno,
        Form3,
        frmRetorno,
        DataReport3,
        DataReport4,
        DataReport10,
        DataReport11,
    };
    return names;
}

// The names whose screens are not built yet: asking for one opens nothing.
// Remove a name from here when its screen is registered (the registry test
// fails while a registered screen is still listed).
inline const QStringList &notYetBuilt()
{
    static const QStringList names;
    return names;
}

} // namespace zel::ScreenNames
