/*
 * Finds or creates the remittance folder of one agreement and reduces what happened to a Result.
 * ensure() looks for the name first, creates the folder if nothing holds it, and sorts a failure
 * by its kind.
 */
#include "registers/CompanyFolder.h"

#include "app/Files.h"
#include "interchange/InterchangeFiles.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace zel {

namespace {

// Errors of the kind the folder step treats as "path or file access".
bool isAccessError(const std::error_code &error)
{
    const std::errc kinds[] = {std::errc::file_exists, std::errc::permission_denied,
                               std::errc::operation_not_permitted, std::errc::no_such_file_or_directory,
                               std::errc::not_a_directory, std::errc::read_only_file_system};
    for (std::errc kind : kinds) {
        // Comparing with std::errc matches the portable condition, so system error codes that map
        // to it count too.
        if (error == kind)
            return true;
    }
    return false;
}

// The entry of that name in Remessas, matched without regard to case.
QFileInfo entry(const QString &programFolder, const QString &agreement)
{
    const QString remessas = files::resolve(InterchangeFiles::remittancesFolder(programFolder));
    const QString found = files::findInFolder(remessas, InterchangeFiles::companyFolderName(agreement));
    // An empty QFileInfo is neither file nor directory, so ensure() goes on to create the folder.
    return found.isEmpty() ? QFileInfo() : QFileInfo(found);
}

} // namespace

CompanyFolder::Result CompanyFolder::ensure(const QString &programFolder, const QString &agreement)
{
    const QFileInfo existing = entry(programFolder, agreement);
    if (existing.isFile())
        return Result::Ready;
    if (existing.isDir())
        return Result::AlreadyThere;
    const QString folder = files::resolve(InterchangeFiles::remittancesFolder(programFolder)) + u'/'
                           + InterchangeFiles::companyFolderName(agreement);
    std::error_code error;
    // Makes just the last level; without its parent the call fails with no_such_file_or_directory,
    // one of the access errors.
    if (std::filesystem::create_directory(std::filesystem::path(folder.toStdString()), error))
        return Result::Ready;
    // False without an error means that the directory was already there, for instance made since
    // the look above.
    if (!error)
        return Result::AlreadyThere;
    if (!isAccessError(error))
        return Result::Failed;
    return entry(programFolder, agreement).isFile() ? Result::TakenByFile : Result::AlreadyThere;
}

} // namespace zel
