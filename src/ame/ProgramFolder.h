#pragma once
// Where the running program's file lies: the programs find their shipped
// data (and nuk its pictures module) beside it. Never the working folder:
// a program started in a folder of someone else's must not read that
// folder's data nor run its code.

#include <filesystem>
#include <optional>

namespace nuk::ame {

// The kernel's link to the running program's file.
inline constexpr char kExecutableLink[] = "/proc/self/exe";

// The folder of the running program's file, resolved through
// `executableLink`; where that cannot be read (no /proc), through the name
// the program was started by (`startedAs`, relative to the folder it was
// started in), taken only when that file is the program running. nullopt
// when neither finds it.
std::optional<std::filesystem::path> RunningProgramFolder(
    const std::filesystem::path& executableLink, const char* startedAs);

// RunningProgramFolder of this process: kExecutableLink, then the file name
// the kernel started it from (AT_EXECFN).
std::optional<std::filesystem::path> RunningProgramFolder();

// True when `file` is the file the running program was loaded from: its
// program headers are those in memory, byte for byte.
bool IsRunningProgramFile(const std::filesystem::path& file);

}  // namespace nuk::ame
