#include "registers/screens/CompanyListScreen.h"

#include "app/ScreenNames.h"

#include <QPushButton>

namespace zel {

CompanyListScreen::CompanyListScreen(AppContext &context, CompanyListMode mode, QWidget *parent)
    : ListScreen(std::make_unique<CompanyList>(context), parent)
    , m_mandatory(mode == CompanyListMode::MandatoryChoice)
{
    setObjectName(ScreenNames::Lista_Empresas);
    addButton(QStringLiteral("Seleciona"), QStringLiteral("&Seleciona(F2)"), {}, Qt::Key_F2, [this] { choose(); });
    addRegisterButtons();
    build(QStringLiteral("EMPRESAS"), QStringLiteral("Total de Empresas"));
}

void CompanyListScreen::activate()
{
    m_exit->setEnabled(!m_mandatory);
    m_mandatory = false;
    if (companies().noCompanies()) {
        // Back from the edit screen opened for an empty table with nothing
        // saved: leave instead of opening it again and again.
        if (m_openedForEmptyTable) {
            closeList();
            return;
        }
        m_openedForEmptyTable = true;
        include();
        return;
    }
    m_openedForEmptyTable = false;
    ListScreen::activate();
}

void CompanyListScreen::choose()
{
    if (companies().choose(currentRow()))
        closeList();
}

} // namespace zel
