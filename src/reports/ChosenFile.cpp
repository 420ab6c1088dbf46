#include "reports/ChosenFile.h"

namespace zel {

namespace {

const QString kName = QStringLiteral("file");
const QString kNumber = QStringLiteral("number");
const QString kReprinting = QStringLiteral("reprinting");

} // namespace

ScreenRequest ChosenFile::request(const QString &screen, const QString &mode) const
{
    ScreenRequest request(screen, mode);
    request.arguments.insert(kName, name);
    request.arguments.insert(kNumber, number);
    request.arguments.insert(kReprinting, reprinting);
    return request;
}

ChosenFile ChosenFile::of(const ScreenRequest &request)
{
    const QVariantMap &arguments = request.arguments;
    return {arguments.value(kName).toString(), arguments.value(kNumber).toInt(),
            arguments.value(kReprinting).toBool()};
}

} // namespace zel
