#pragma once

#include <QString>

namespace zel {

// Makes sure a company's folder of remittances, Remessas/CV + six digits,
// exists when the company is saved.
class CompanyFolder {
public:
    enum class Result {
        Ready,        // created now, or the name is held by a plain file: the save goes on
        AlreadyThere, // the folder exists (or cannot be made for access reasons): the save stops silently
        TakenByFile,  // an access error, and a plain file holds the name afterwards
        Failed,       // any other error
    };

    static Result ensure(const QString &programFolder, const QString &agreement);
};

} // namespace zel
