#pragma once

#include "frame/RegisterList.h"

namespace zel {

// The companies list: every agreement, the search by agreement number, the
// delete refused while the company has debits, and the choice of the
// company in use.
class CompanyList final : public RegisterList {
public:
    explicit CompanyList(AppContext &context);

    // True when ZEL_Empresa holds no row at all.
    bool noCompanies();
    // Makes the company of `row` the one in use; false for an empty list.
    bool choose(int row);
    // With an empty list the consult opens the edit screen in new mode.
    std::optional<ScreenRequest> consult(int row) override;

    static ListDefinition definition();
    static const QString kDependency;

protected:
    Search searchSpec() const override;
    std::optional<QString> dependency(const QVariant &key) override;
    void deleted(const QVariant &key) override;
};

} // namespace zel
