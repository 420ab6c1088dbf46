#include "app/screens/ScreenRegistry.h"

#include "app/ScreenNames.h"
#include "registers/screens/ClientEditScreen.h"
#include "registers/screens/ClientListScreen.h"
#include "registers/screens/CompanyEditScreen.h"
#include "registers/screens/CompanyListScreen.h"

namespace zel {

namespace {

template <typename Screen>
ScreenRegistry::Factory factory()
{
    return [](AppContext &context, const ScreenRequest &request, QWidget *parent) -> QDialog * {
        return new Screen(context, request, parent);
    };
}

} // namespace

// The screens of this layer, by the names other screens open them with.
void registerRegistersScreens(ScreenRegistry &registry)
{
    registry.add(ScreenNames::Lista_Empresas, factory<CompanyListScreen>());
    registry.add(ScreenNames::Cadastrar_Empresa, factory<CompanyEditScreen>());
    registry.add(ScreenNames::Lista_Clientes, factory<ClientListScreen>());
    registry.add(ScreenNames::Cadastra_Clientes, factory<ClientEditScreen>());
}

} // namespace zel
