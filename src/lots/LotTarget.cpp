/*
 * Packs a lot target into a screen request as its argument, and reads it back from one.
 */
#include "lots/LotTarget.h"

namespace zel {

ScreenRequest LotTarget::request(const QString &screen, ScreenMode mode) const
{
    ScreenRequest request(screen, mode);
    request.argument = *this;
    return request;
}

LotTarget LotTarget::of(const ScreenRequest &request)
{
    return request.argumentAs<LotTarget>();
}

} // namespace zel
