// Arbitrary table contents, looked up with arbitrary A and Z, read in reads
// of chosen lengths some of which fail: the lookup must neither crash nor
// hang, and a record found is the one asked for.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "nuclide/ByteSource.h"
#include "nuclide/MassTable.h"

namespace {

// A folder of this process's own for the table file, removed when the
// fuzzer exits.
class TableFolder {
public:
    TableFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("nuk-fuzz-table-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TableFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TableFolder(const TableFolder&) = delete;
    TableFolder& operator=(const TableFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& Folder() {
    static const TableFolder folder;
    return folder.path();
}

// The table's bytes in reads whose lengths cycle through `lengths` (0 stands
// for as many as asked); read n fails when bit n % 16 of failures is set.
class ChosenReads : public nuk::ByteSource {
public:
    ChosenReads(std::string_view text, std::uint16_t failures, std::string_view lengths)
        : text_(text), failures_(failures), lengths_(lengths) {}

    ssize_t Read(char* into, std::size_t size) override {
        const std::size_t read = reads_++;
        if (reads_ > 100'000) {
            __builtin_trap();  // the scan does not stop asking
        }
        if ((failures_ >> (read % 16)) & 1u) {
            errno = EIO;
            return -1;
        }
        std::size_t n = std::min(size, text_.size());
        if (!lengths_.empty()) {
            const auto length = static_cast<unsigned char>(lengths_[read % lengths_.size()]);
            n = length == 0 ? n : std::min<std::size_t>(n, length);
        }
        std::memcpy(into, text_.data(), n);
        text_.remove_prefix(n);
        return static_cast<ssize_t>(n);
    }

private:
    std::string_view text_;
    std::uint16_t failures_;
    std::string_view lengths_;
    std::size_t reads_ = 0;
};

void ExpectAsked(const nuk::LookupResult& found, std::int16_t A, std::int16_t Z) {
    if (found && (found->Z != Z || found->A != A)) {
        __builtin_trap();
    }
}

}  // namespace

// Input: A and Z (2 bytes each), the failing reads (2 bytes), the number of
// read lengths that follow (1 byte, its lowest bit: also look up through a
// real file), the read lengths, then the table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 7) {
        return 0;
    }
    std::uint16_t rawA = 0;
    std::uint16_t rawZ = 0;
    std::uint16_t failures = 0;
    std::memcpy(&rawA, data, 2);
    std::memcpy(&rawZ, data + 2, 2);
    std::memcpy(&failures, data + 4, 2);
    const bool throughFile = (data[6] & 1u) != 0;
    const std::size_t lengthCount = std::min<std::size_t>(data[6] >> 1, size - 7);
    const std::string_view rest(reinterpret_cast<const char*>(data + 7), size - 7);
    const std::string_view lengths = rest.substr(0, lengthCount);
    const std::string_view contents = rest.substr(lengthCount);

    // Mostly nuclei in the table's range, so that the table is really read.
    const bool anyValue = (rawA & 1u) != 0;
    const auto A = static_cast<std::int16_t>(anyValue ? rawA : 1 + (rawA >> 1) % 300);
    const auto Z = static_cast<std::int16_t>(anyValue ? rawZ : rawZ % 119);

    ChosenReads source(contents, failures, lengths);
    ExpectAsked(nuk::ScanTable(source, A, Z), A, Z);

    if (throughFile) {
        {
            std::ofstream out(Folder() / "MassTable.dat", std::ios::binary | std::ios::trunc);
            out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        }
        ExpectAsked(nuk::MassTable(Folder()).LookUp(A, Z), A, Z);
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
