#pragma once

#include "app/CompanyListMode.h"
#include "frame/screens/ListScreen.h"
#include "registers/CompanyList.h"

namespace zel {

// Lista_Empresas: the companies, and the choice of the company in use. For
// a mandatory choice (CompanyListMode) the first activation disables the
// exit; with no company stored it opens the edit screen at once.
class CompanyListScreen final : public ListScreen {
    Q_OBJECT

public:
    CompanyListScreen(AppContext &context, CompanyListMode mode, QWidget *parent = nullptr);

protected:
    void activate() override;

private:
    CompanyList &companies() { return static_cast<CompanyList &>(*m_list); }
    void choose();

    bool m_mandatory = false;
    bool m_openedForEmptyTable = false;
};

} // namespace zel
