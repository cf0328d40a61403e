#pragma once
// Ending the program at once: no further events, prompts or windows, and
// nothing saved (there is nothing to save). Every window goes with the
// process.

#include <functional>

namespace nuk {

// What the windows call to end the program; tests put a recorder here.
using ProgramEnd = std::function<void()>;

[[noreturn]] void EndProcessNow(int exitCode);

}  // namespace nuk
