#pragma once
// Ending the program. End ends it at once through the event loop, so that
// the application shuts down as usual and hands a copied value over to the
// desktop's clipboard manager; a mass table that cannot be used ends the
// process on the spot. Nothing is saved either way (there is nothing to
// save).

#include <functional>

namespace nuk {

// What the windows call to end the program; tests put a recorder here.
using ProgramEnd = std::function<void()>;

// Makes the running event loop return exitCode once the current event has
// been handled. No window is closed first, so no close handler runs; the
// windows go with the program's objects after the loop.
void EndEventLoop(int exitCode);

[[noreturn]] void EndProcessNow(int exitCode);

}  // namespace nuk
