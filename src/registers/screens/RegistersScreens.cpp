/*
 * Tells a ScreenRegistry which class to create for each register screen's name. Three screens go
 * through the templated add, while the company list has its own factory, because its constructor
 * takes a CompanyListMode, read from the request, in place of the request itself.
 */
#include "registers/screens/RegistersScreens.h"

#include "app/ScreenNames.h"
#include "app/screens/ScreenRegistry.h"
#include "registers/screens/ClientEditScreen.h"
#include "registers/screens/ClientListScreen.h"
#include "registers/screens/CompanyEditScreen.h"
#include "registers/screens/CompanyListScreen.h"

namespace zel {

void registerRegistersScreens(ScreenRegistry &registry)
{
    // The menu browses with no mode; start-up asks for the mandatory choice.
    registry.add(ScreenNames::Lista_Empresas, [](AppContext &context, const ScreenRequest &request, QWidget *parent) {
        return new CompanyListScreen(context, request.modeOr(CompanyListMode::Browse), parent);
    });
    registry.add<CompanyEditScreen>(ScreenNames::Cadastrar_Empresa);
    registry.add<ClientListScreen>(ScreenNames::Lista_Clientes);
    registry.add<ClientEditScreen>(ScreenNames::Cadastra_Clientes);
}

} // namespace zel
