#include "lots/LotTarget.h"

namespace zel {

namespace {

const QString kLot = QStringLiteral("lot");
const QString kCompany = QStringLiteral("company");
const QString kMovement = QStringLiteral("movement");

} // namespace

ScreenRequest LotTarget::request(const QString &screen, const QString &mode) const
{
    ScreenRequest request(screen, mode);
    request.arguments.insert(kLot, lot);
    request.arguments.insert(kCompany, company);
    request.arguments.insert(kMovement, movement);
    return request;
}

LotTarget LotTarget::of(const ScreenRequest &request)
{
    const QVariantMap &arguments = request.arguments;
    return {arguments.value(kLot).toInt(), int16_t(arguments.value(kCompany).toInt()),
            int16_t(arguments.value(kMovement).toInt())};
}

} // namespace zel
