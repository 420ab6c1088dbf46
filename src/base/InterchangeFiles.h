#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

// Names and folders of the files exchanged with the bank.
namespace zel::InterchangeFiles {

// "DA" + abbreviation + lot number with at least four digits + ".txt":
// the local copy of a lot's remittance.
QString remittanceFileName(const QString &sigla, qint64 lot);
// The same name with ".Txt": the copy handed to the transfer program.
QString transferFileName(const QString &sigla, qint64 lot);

// True when the pickup folder holds the transfer copy of the lot's remittance
// (the name in any letter case): it waits for the transfer program.
bool remittanceWaits(const QString &pickupFolder, const QString &sigla, qint64 lot);

// "CV" + the agreement read as a number, with at least six digits.
QString companyFolderName(const QString &agreement);
// The program folder's "Remessas" folder.
QString remittancesFolder(const QString &programFolder);
// The company's folder of remittances: "Remessas/CV000123".
QString companyFolder(const QString &programFolder, const QString &agreement);

enum class FileKind { None, Dbt, Cad, Rap, Rel };

// The kind of a file by the last three characters of its name, in any case.
FileKind fileKind(QStringView fileName);

// The names the return screen lists: "*.Cad", "*.Dbt", "*.Rap", "*.Rel" (in any case).
const QStringList &returnFilter();

} // namespace zel::InterchangeFiles
