/*
 * Looks for the company's folder in Remessas in any letter case and creates it only when nothing
 * holds the name.
 */
#include "base/CompanyFolder.h"

#include "base/Files.h"
#include "base/InterchangeFiles.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

namespace {

// The entry of that name in Remessas, matched without regard to case.
QFileInfo entry(const QString &remessas, const QString &name)
{
    const QString found = files::findInFolder(remessas, name);
    return found.isEmpty() ? QFileInfo() : QFileInfo(found);
}

} // namespace

CompanyFolder::Result CompanyFolder::ensure(const QString &programFolder, const QString &agreement)
{
    const QString remessas = files::resolve(InterchangeFiles::remittancesFolder(programFolder));
    const QString name = InterchangeFiles::companyFolderName(agreement);
    const QFileInfo existing = entry(remessas, name);
    if (existing.isDir())
        return Result::AlreadyThere;
    // Something other than a folder has the name, so mkdir is not tried.
    if (existing.exists())
        return Result::Unusable;
    if (QDir(remessas).mkdir(name))
        return Result::Ready;
    // mkdir also fails when another process made the folder after the first look; looking again
    // tells that from a real failure.
    return entry(remessas, name).isDir() ? Result::AlreadyThere : Result::Unusable;
}

} // namespace zel
