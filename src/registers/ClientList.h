#pragma once

#include "frame/RegisterList.h"

namespace zel {

// The clients list: every client of the installation, the search by account
// number, the delete refused while any lot holds the account.
class ClientList final : public RegisterList {
public:
    explicit ClientList(AppContext &context);

    // With an empty list the consult is refused.
    void consult(int row) override;

    static ListDefinition definition();
    static const QString kDependency;
    static const QString kNothingToConsult;
    static const QString kInvalidAccount;

protected:
    Search searchSpec() const override;
    std::optional<QString> searchValue(const QString &answer) override;
    std::optional<QString> dependency(const QVariant &key) override;
};

} // namespace zel
