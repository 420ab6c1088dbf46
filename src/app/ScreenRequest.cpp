/*
 * Throws the error shared by the typed getters when a request holds an unexpected type.
 */
#include "app/ScreenRequest.h"

#include <stdexcept>

namespace zel {

void ScreenRequest::wrongType(const char *what) const
{
    throw std::logic_error("the request for " + screen.toStdString() + " carries a " + what
                           + " of a type the screen does not take");
}

} // namespace zel
