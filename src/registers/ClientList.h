#pragma once

#include "frame/RegisterList.h"

namespace zel {

// The clients list: every client of the installation, the search by account
// number or name, the delete refused while any lot holds the account.
class ClientList final : public RegisterList {
public:
    explicit ClientList(AppContext &context);

    // With an empty list the consult is refused.
    std::optional<ScreenRequest> consult(int row) override;

    static ListDefinition definition();
    // The search for a client that the lot screen and Form2 share: by the
    // account in `accountField`, or by the client's name.
    static Search clientSearch(const QString &accountField);
    // The answer as the tables hold the account; nothing when Valida_Conta rejects it.
    static std::optional<QString> accountOf(const QString &answer);
    static const QString kDependency;
    static const QString kNothingToConsult;
    static const QString kInvalidAccount;

protected:
    Search searchSpec() const override;
    std::optional<QString> searchValue(const QString &answer) override;
    std::optional<QString> dependency(const QVariant &key) override;
};

} // namespace zel
