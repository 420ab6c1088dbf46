#pragma once

#include "frame/RegisterEditor.h"

namespace zel {

// The company edit screen's rules: the agreement and the abbreviation must
// be filled in, the abbreviation is unique, and a saved company gets its
// folder of remittances. Saving the company in use puts the saved row in use.
// The abbreviation names the remittances, so it stays while one of them
// waits in the pickup folder.
class CompanyEditor final : public RegisterEditor {
public:
    explicit CompanyEditor(AppContext &context);

    // `typed` holds the typed fields; in new mode also EM_Codigo when the
    // company is to have that code.
    SaveResult save(const QVariantMap &typed) override;

    // The fields the screen shows, in order; the first three are typed.
    static const QStringList kFields;
    static const QStringList kTyped;
    static const QString kBadAgreement;
    static const QString kBadAbbreviation;
    static const QString kNotWritten;
    static const QString kBadFolder;
    static const QString kRemittanceWaits;

private:
    bool abbreviationMayChange(const QString &typed) const;
    bool remittanceWaits(const QString &abbreviation) const;
    void refreshCompanyInUse();
};

} // namespace zel
