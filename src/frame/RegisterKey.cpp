/*
 * Packs a register key into a screen request and unpacks it again, setting no argument for an
 * invalid value.
 */
#include "frame/RegisterKey.h"

namespace zel {

ScreenRequest RegisterKey::request(const QString &screen) const
{
    ScreenRequest request(screen);
    if (value.isValid())
        request.argument = *this;
    return request;
}

RegisterKey RegisterKey::of(const ScreenRequest &request)
{
    return request.argumentAs<RegisterKey>();
}

} // namespace zel
