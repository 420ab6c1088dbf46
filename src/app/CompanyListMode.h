#pragma once

#include <QString>

namespace zel {

// What the companies list (Lista_Empresas) is opened for: the menu's
// browsing, or start-up's choice of a company, which the list does not let
// the user leave without.
enum class CompanyListMode {
    Browse,
    MandatoryChoice,
};

// The request's mode of `mode`: "9" for the mandatory choice, empty to browse.
inline QString modeText(CompanyListMode mode)
{
    return mode == CompanyListMode::MandatoryChoice ? QStringLiteral("9") : QString();
}

// The mode of a request; Browse for any mode but the mandatory choice's.
inline CompanyListMode companyListMode(const QString &mode)
{
    return mode == modeText(CompanyListMode::MandatoryChoice) ? CompanyListMode::MandatoryChoice
                                                               : CompanyListMode::Browse;
}

} // namespace zel
