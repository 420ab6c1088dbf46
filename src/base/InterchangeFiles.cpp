/*
 * Derives file and folder names from an abbreviation, a lot or an agreement, and tells file kinds
 * by their endings. Both remittance names come from baseName, so they differ only in the letter
 * case of the extension; remittanceWaits looks on disk for the second one.
 */
#include "base/InterchangeFiles.h"

#include "base/Digits.h"
#include "base/Files.h"

namespace zel::InterchangeFiles {

namespace {

QString baseName(const QString &sigla, qint64 lot)
{
    // Four is a minimum width: lot 7 gives "0007", lot 12345 keeps five digits.
    return QStringLiteral("DA") + sigla + QStringLiteral("%1").arg(lot, 4, 10, QLatin1Char('0'));
}

} // namespace

QString remittanceFileName(const QString &sigla, qint64 lot)
{
    return baseName(sigla, lot) + QStringLiteral(".txt");
}

QString transferFileName(const QString &sigla, qint64 lot)
{
    return baseName(sigla, lot) + QStringLiteral(".Txt");
}

bool remittanceWaits(const QString &pickupFolder, const QString &sigla, qint64 lot)
{
    // With an empty folder the path would start at "/", so the test stops first.
    return !pickupFolder.isEmpty()
        && files::fileExists(files::resolve(pickupFolder + u'/' + transferFileName(sigla, lot)));
}

QString companyFolderName(const QString &agreement)
{
    QString number = digitsOf(agreement);
    // Padding never shortens, so surplus zeros go first: "00000123" becomes "123", then "000123".
    // Without digits the result is "CV000000".
    while (number.size() > 1 && number.front() == u'0')
        number.remove(0, 1);
    return QStringLiteral("CV") + number.rightJustified(6, u'0');
}

QString remittancesFolder(const QString &programFolder)
{
    return programFolder + QStringLiteral("/Remessas");
}

QString companyFolder(const QString &programFolder, const QString &agreement)
{
    return remittancesFolder(programFolder) + u'/' + companyFolderName(agreement);
}

FileKind fileKind(QStringView fileName)
{
    const QString last = fileName.right(3).toString().toLower();
    if (last == u"dbt")
        return FileKind::Dbt;
    if (last == u"cad")
        return FileKind::Cad;
    if (last == u"rap")
        return FileKind::Rap;
    if (last == u"rel")
        return FileKind::Rel;
    return FileKind::None;
}

const QStringList &returnFilter()
{
    static const QStringList filter{QStringLiteral("*.Cad"), QStringLiteral("*.Dbt"), QStringLiteral("*.Rap"),
                                    QStringLiteral("*.Rel")};
    return filter;
}

} // namespace zel::InterchangeFiles
