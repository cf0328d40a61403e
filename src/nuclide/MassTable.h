#pragma once
// Nuclide data: the mass table file and the lookup of a nucleus by Z and A.
//
// MassTable.dat is a fixed-column text table, one nuclide a line, sorted by
// A. It is never loaded: every lookup opens the file, scans it from the top
// to the nucleus (or to the first line of greater A) and closes it again, so
// a table changed on disk counts from the next lookup on. A lookup returns
// the record or why there is none; the caller decides what the user is told.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "format/Result.h"
#include "nuclide/ByteSource.h"
#include "nuclide/NuclideRecord.h"

namespace nuk {

inline constexpr std::string_view kMassTableFileName = "MassTable.dat";

// Why a lookup gave no record.
struct LookupFailure {
    enum class Kind {
        NotFound,    // not in the table, or A or Z beyond those of any table (ame/AmeLayout.h)
        Missing,     // no file of that name
        Unusable,    // it cannot be opened, is no regular file, or its first read fails
        ReadFailed,  // a read failed after the table had been read from
        OutOfRange,  // an integer column beyond 16 bits, at lineNumber
        Damaged,     // the nucleus's line, lineNumber, is not a line of the table
        NoData,      // no line of the file is in the table's layout
    };
    Kind kind = Kind::NotFound;
    int errorNumber = 0;         // errno of Unusable and ReadFailed, ERANGE of OutOfRange
    std::size_t lineNumber = 0;  // 1-based, of OutOfRange and Damaged

    bool operator==(const LookupFailure&) const = default;
};

using LookupResult = Result<NuclideRecord, LookupFailure>;

class MassTable {
public:
    // folder: the folder of the program's executable, where the table lives.
    explicit MassTable(const std::filesystem::path& folder);

    // The record of the nucleus, with Z and A as asked, or why there is none.
    LookupResult LookUp(std::int16_t A, std::int16_t Z) const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The scan of LookUp over the bytes of a table, for A and Z in range.
LookupResult ScanTable(ByteSource& table, std::int16_t A, std::int16_t Z);

// Fills name, values and flags of record from one data line of the table,
// the line of the nucleus with mass number A (A gives the total binding
// energy and the names of the hydrogen isotopes), read as nuk reads the
// table (ame/MassLine.h). Returns false, with record untouched, for a line
// that reader refuses: out of the layout, cut short, or with an atomic mass
// that disagrees with its mass excess.
bool ParseNuclideLine(std::string_view line, std::int16_t A, NuclideRecord& record);

}  // namespace nuk
