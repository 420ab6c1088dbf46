#include "database/AbbreviationUpgrade.h"

#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "database/Database.h"
#include "database/SqlError.h"
#include "database/Transaction.h"

#include <QDir>
#include <QList>

namespace zel {

void AbbreviationUpgrade::run(const QSqlDatabase &db, const QString &programFolder)
{
    QList<Company> companies;
    bool firstHasAbbreviation = false;
    {
        QSqlQuery rows = Database::exec(db,
                                        QStringLiteral("SELECT EM_Codigo, EM_Nome, EM_Cod_Convenio, EM_Sigla "
                                                       "FROM ZEL_Empresa ORDER BY rowid"));
        while (rows.next()) {
            if (companies.isEmpty())
                firstHasAbbreviation = !rows.value(3).toString().isEmpty();
            companies.append({rows.value(0), rows.value(1).toString(), rows.value(2).toString()});
        }
    }
    if (companies.isEmpty() || firstHasAbbreviation)
        return;

    const QString remittanceFolder = files::resolve(programFolder + QStringLiteral("/Remessas"));
    Transaction transaction(db);
    QSqlQuery update = Database::prepare(db, QStringLiteral("UPDATE ZEL_Empresa SET EM_Sigla = ? WHERE EM_Codigo = ?"));
    for (const Company &company : companies) {
        saveAbbreviation(update, company);
        const QString folder = remittanceFolder + u'/' + InterchangeFiles::companyFolderName(company.agreement);
        files::makeFolder(folder);
        copyRemittances(remittanceFolder, folder);
    }
    transaction.commit();
}

// Tries the first letter with the second, then with each later letter that
// is not a blank, until the unique index accepts one. A name that runs out
// of letters leaves the company without an abbreviation.
bool AbbreviationUpgrade::saveAbbreviation(QSqlQuery &update, const Company &company)
{
    const QString &name = company.name;
    qsizetype position = 1;
    while (position < name.size()) {
        try {
            Database::run(update, {QString(name.at(0)) + name.at(position), company.code});
            return true;
        } catch (const SqlError &) {
            ++position;
            while (position < name.size() && name.at(position) == u' ')
                ++position;
        }
    }
    return false;
}

// Every plain file of Remessas whose name starts with "DA", whatever the
// case, copied into the company folder from the last to the first.
void AbbreviationUpgrade::copyRemittances(const QString &remittanceFolder, const QString &companyFolder)
{
    const QDir source(remittanceFolder);
    const QStringList names = source.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (name->startsWith(QLatin1String("DA"), Qt::CaseInsensitive))
            files::copyReplacing(source.filePath(*name), companyFolder + u'/' + *name);
    }
}

} // namespace zel
