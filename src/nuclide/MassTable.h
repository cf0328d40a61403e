#pragma once
// Nuclide data: the mass table file and the lookup of a nucleus by Z and A.
//
// MassTable.dat is a fixed-column text table, one nuclide a line, sorted by
// A. It is never loaded: every lookup opens the file, scans it from the top
// to the nucleus (or to the first line of greater A) and closes it again, so
// a table changed on disk counts from the next lookup on. Failures reach the
// user through UserMessages; a table that cannot be used ends the program.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "nuclide/NuclideRecord.h"
#include "nuclide/UserMessages.h"

namespace nuk {

inline constexpr std::string_view kMassTableFileName = "MassTable.dat";
inline constexpr std::int16_t kMaxTableA = 300;
inline constexpr std::int16_t kMaxTableZ = 118;

class MassTable {
public:
    // folder: the folder of the program's executable, where the table lives.
    MassTable(std::filesystem::path folder, UserMessages& messages);

    // Fills name, values and flags of record and returns true; or tells the
    // user that the nucleus is not there (or that the table cannot be used)
    // and returns false with record untouched.
    bool FindNucleus(std::int16_t A, std::int16_t Z, NuclideRecord& record) const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    UserMessages& messages_;
};

// Fills name, values and flags of record from one data line of the table,
// the line of the nucleus with mass number A (A gives the total binding
// energy and the names of the hydrogen isotopes). Returns false, with record
// untouched, when an integer column is out of the 16-bit range.
bool ParseNuclideLine(std::string_view line, std::int16_t A, NuclideRecord& record);

}  // namespace nuk
