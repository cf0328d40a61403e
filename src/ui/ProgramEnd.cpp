#include "ui/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace nuk {

void EndProcessNow(int exitCode) {
    // Not std::exit: destructors and atexit handlers of the toolkit would run
    // while its windows and event loop are still alive.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace nuk
