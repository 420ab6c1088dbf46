#pragma once

namespace zel {

// What the companies list (Lista_Empresas) is opened for: the menu's
// browsing, or start-up's choice of a company, which the list does not let
// the user leave without.
enum class CompanyListMode {
    Browse,
    MandatoryChoice,
};

} // namespace zel
