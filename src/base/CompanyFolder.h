#pragma once

#include <QString>

namespace zel {

// Makes sure a company's folder of remittances, Remessas/CV + six digits,
// exists when the company is saved.
class CompanyFolder {
public:
    enum class Result {
        Ready,        // created now: the save goes on
        AlreadyThere, // the folder exists (in any letter case): the save stops silently
        Unusable,     // a plain file holds the name, or the folder cannot be made
    };

    static Result ensure(const QString &programFolder, const QString &agreement);
};

} // namespace zel
