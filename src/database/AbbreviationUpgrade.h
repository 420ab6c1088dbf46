#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace zel {

// Gives every company stored before abbreviations existed a two-letter
// abbreviation (first letter of the name and the first following letter
// that no other company uses), creates its folder Remessas/CV + six-digit
// agreement, and copies the remittance files DA* of Remessas into it.
// Does nothing when the first company already has an abbreviation.
class AbbreviationUpgrade {
public:
    static void run(const QSqlDatabase &db, const QString &programFolder);

private:
    struct Company {
        QVariant code;
        QString name;
        QString agreement;
    };
    static bool saveAbbreviation(QSqlQuery &update, const Company &company);
    static void copyRemittances(const QString &remittanceFolder, const QString &companyFolder);
};

} // namespace zel
