#include "ui/ProgramEnd.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace nuk {

void EndEventLoop(int exitCode) {
    QCoreApplication::exit(exitCode);
}

void EndProcessNow(int exitCode) {
    // Not std::exit: destructors and atexit handlers of the toolkit would run
    // while its windows and event loop are still alive.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace nuk
