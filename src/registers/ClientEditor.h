#pragma once

#include "frame/RegisterEditor.h"

namespace zel {

// The client edit screen's rules: the account must pass its check digit and
// be unique; the other fields are free.
class ClientEditor final : public RegisterEditor {
public:
    explicit ClientEditor(AppContext &context);

    // The opt-in date as dd/mm/yyyy.
    QVariantMap values() const override;
    SaveResult save(const QVariantMap &typed) override;

    // The account as the field shows it on leaving: with dots when it has seven
    // or eight characters, and as it is stored when its check digit is right.
    static QString formatAccount(const QString &account);

    // The fields the screen shows, in order; the first four are typed.
    static const QStringList kFields;
    static const QStringList kTyped;
    static const QString kBadAccount;
    static const QString kNotWritten;
};

} // namespace zel
