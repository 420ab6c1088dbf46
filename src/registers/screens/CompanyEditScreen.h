#pragma once

#include "frame/screens/EditScreen.h"

namespace zel {

// Cadastrar_Empresa: name, abbreviation and agreement of one company, with
// the bank's fixed values shown read-only.
class CompanyEditScreen final : public EditScreen {
    Q_OBJECT

public:
    CompanyEditScreen(AppContext &context, const ScreenRequest &request, QWidget *parent = nullptr);
};

} // namespace zel
