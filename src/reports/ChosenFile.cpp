/*
 * Packs the chosen file into a screen request as its argument and takes it out again from one.
 */
#include "reports/ChosenFile.h"

namespace zel {

ScreenRequest ChosenFile::request(const QString &screen, ScreenMode mode) const
{
    ScreenRequest request(screen, mode);
    request.argument = *this;
    return request;
}

ChosenFile ChosenFile::of(const ScreenRequest &request)
{
    return request.argumentAs<ChosenFile>();
}

} // namespace zel
