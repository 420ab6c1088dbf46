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
    registry.add<CompanyListScreen>(ScreenNames::Lista_Empresas);
    registry.add<CompanyEditScreen>(ScreenNames::Cadastrar_Empresa);
    registry.add<ClientListScreen>(ScreenNames::Lista_Clientes);
    registry.add<ClientEditScreen>(ScreenNames::Cadastra_Clientes);
}

} // namespace zel
