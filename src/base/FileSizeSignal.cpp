/*
 * Makes the process ignore SIGXFSZ where the platform defines it.
 */
#include "base/FileSizeSignal.h"

#include <csignal>

namespace zel {

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace zel
