// Arbitrary table contents, looked up with arbitrary A and Z: the lookup
// must neither crash nor hang, and a record found is the one asked for.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "nuclide/MassTable.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("nuk-fuzz-table-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    std::uint16_t rawA = 0;
    std::uint16_t rawZ = 0;
    std::memcpy(&rawA, data, 2);
    std::memcpy(&rawZ, data + 2, 2);
    // Mostly nuclei in the table's range, so that the file is really read.
    const bool anyValue = (rawA & 1u) != 0;
    const auto A = static_cast<std::int16_t>(anyValue ? rawA : 1 + (rawA >> 1) % 300);
    const auto Z = static_cast<std::int16_t>(anyValue ? rawZ : rawZ % 119);
    const std::string_view contents(reinterpret_cast<const char*>(data + 4), size - 4);
    {
        std::ofstream out(Folder() / "MassTable.dat", std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }

    const nuk::MassTable table(Folder());
    const nuk::LookupResult found = table.LookUp(A, Z);
    if (found && (found->Z != Z || found->A != A)) {
        __builtin_trap();
    }

    // The line parser on its own, on the first line, with any A.
    nuk::NuclideRecord parsed;
    const std::string_view first = contents.substr(0, contents.find('\n'));
    if (nuk::ParseNuclideLine(first, A, parsed)) {
        for (const auto flag : parsed.flags) {
            if (static_cast<int>(flag) < 0 || static_cast<int>(flag) > 2) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
