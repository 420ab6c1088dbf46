#pragma once

#include "app/AppContext.h"

#include <QCursor>
#include <QPixmap>

namespace zel {

// The pictures of the program folder; a missing or unreadable file gives a
// null picture or the standard cursor, never a failure.
class ProgramPictures {
public:
    // Logovel.gif.
    static QPixmap logo(const AppContext &context);
    // Hand2.cur, or the standard pointing hand.
    static QCursor handCursor(const AppContext &context);
};

} // namespace zel
