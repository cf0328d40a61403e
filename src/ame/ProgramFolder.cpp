/*
 * Finds the folder that holds the running program's file, first through the kernel's link to it
 * and otherwise through the name the program was started by. That name is taken only after
 * IsRunningProgramFile shows that its file is the program that is running. The check compares the
 * file's ELF program headers, byte for byte, with the copy the loader put in memory. getauxval
 * supplies both the start name and the address, count and entry size of the headers in memory.
 */
#include "ame/ProgramFolder.h"

#include <link.h>
#include <sys/auxv.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace nuk::ame {

std::optional<std::filesystem::path> RunningProgramFolder(
    const std::filesystem::path& executableLink, const char* startedAs) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::read_symlink(executableLink, error);
    // Only an absolute target counts; an unreadable link or a relative target falls through to the
    // start name.
    if (!error && resolved.is_absolute()) {
        return resolved.parent_path();
    }
    if (startedAs == nullptr || *startedAs == '\0') {
        return std::nullopt;
    }
    // The process has not changed its folder since it started, so a
    // relative name still names the file the kernel ran; whether it still
    // is that file is checked.
    const std::filesystem::path file = std::filesystem::canonical(startedAs, error);
    if (error || !IsRunningProgramFile(file)) {
        return std::nullopt;
    }
    return file.parent_path();
}

std::optional<std::filesystem::path> RunningProgramFolder() {
    return RunningProgramFolder(kExecutableLink,
                                reinterpret_cast<const char*>(::getauxval(AT_EXECFN)));
}

bool IsRunningProgramFile(const std::filesystem::path& file) {
    // getauxval gives 0 for an entry it lacks, so a null address or a zero count leaves nothing to
    // compare with.
    const auto* const inMemory = reinterpret_cast<const char*>(::getauxval(AT_PHDR));
    const unsigned long count = ::getauxval(AT_PHNUM);
    const unsigned long entrySize = ::getauxval(AT_PHENT);
    // An entry size other than this build's Phdr would compare two different layouts byte for
    // byte.
    if (inMemory == nullptr || count == 0 || entrySize != sizeof(ElfW(Phdr))) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    ElfW(Ehdr) header{};
    // The file must be ELF and declare as many program headers, of the same size, as memory holds
    // before its table is read.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof(header)) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_phnum != count ||
        header.e_phentsize != entrySize) {
        return false;
    }
    std::vector<char> inFile(count * entrySize);
    // A failed seek leaves the stream failed, so the read below returns false.
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!in.read(inFile.data(), static_cast<std::streamsize>(inFile.size()))) {
        return false;
    }
    return std::memcmp(inFile.data(), inMemory, inFile.size()) == 0;
}

}  // namespace nuk::ame
