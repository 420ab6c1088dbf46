/*
 * Builds the form for one company on top of EditScreen, with a CompanyEditor behind it. The first
 * three fields take input and the other five are read-only. showRow() comes last, after the fields
 * and the layout are in place.
 */
#include "registers/screens/CompanyEditScreen.h"

#include "app/ScreenNames.h"
#include "registers/CompanyEditor.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zel {

CompanyEditScreen::CompanyEditScreen(AppContext &context, const ScreenRequest &request, QWidget *parent)
    : EditScreen(std::make_unique<CompanyEditor>(context), request, parent)
{
    setObjectName(ScreenNames::Cadastrar_Empresa);
    setWindowTitle(QStringLiteral("EMPRESA"));
    auto *grid = new QGridLayout;
    // Each call below uses the current row and then moves it on, so the eight fields fill rows 0
    // to 7 in the order written, and a field put between two others shifts the later ones by
    // itself.
    int row = 0;
    addField(grid, row++, QStringLiteral("Empresa:"), QStringLiteral("EM_Nome"), 20, Entry::Text);
    addField(grid, row++, QStringLiteral("Sigla:"), QStringLiteral("EM_Sigla"), 2, Entry::Text);
    addField(grid, row++, QStringLiteral("Nº Convênio:"), QStringLiteral("EM_Cod_Convenio"), 6, Entry::Numeric);
    addField(grid, row++, QStringLiteral("Cód. Banco:"), QStringLiteral("EM_Cod_Banco"), 3, Entry::ReadOnly);
    addField(grid, row++, QStringLiteral("Nome do Banco:"), QStringLiteral("EM_Nme_Banco"), 15, Entry::ReadOnly);
    addField(grid, row++, QStringLiteral("Lay-Out:"), QStringLiteral("EM_Lay_Out"), 2, Entry::ReadOnly);
    addField(grid, row++, QStringLiteral("Tipo de Serviço:"), QStringLiteral("EM_Servico"), 0, Entry::ReadOnly);
    addField(grid, row++, QStringLiteral("Moeda:"), QStringLiteral("EM_Moeda"), 2, Entry::ReadOnly,
             QStringLiteral(" - Real"));
    grid->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showRow();
}

} // namespace zel
