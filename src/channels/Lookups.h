#pragma once
// The lookups as the main window's commands use them: the data layer's
// results worded for the user in message boxes, and a table that cannot be
// used ends the program.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "channels/UserMessages.h"
#include "nuclide/MassTable.h"
#include "nuclide/Notation.h"
#include "nuclide/NuclideRecord.h"

namespace nuk {

// Fills name, values and flags of record (never its Z and A) and returns
// true; or tells the user why not, ends the program when the table cannot
// be used, and returns false with record untouched.
bool FindNucleus(const MassTable& table, std::int16_t A, std::int16_t Z, NuclideRecord& record,
                 UserMessages& messages);

// What FindNucleus does with the result of a lookup of A and Z in the
// table read from `file`.
bool TakeLookupResult(const LookupResult& found, const std::filesystem::path& file, std::int16_t A,
                      std::int16_t Z, NuclideRecord& record, UserMessages& messages);

struct Ele2ZAResult {
    std::int16_t nz = kNotSet;  // Z
    std::int16_t ma = kNotSet;  // A; stays kNotSet for an element symbol
    bool blFound = false;
};

// The notation of a Z field; a text that is neither a particle name nor an
// element symbol is reported ("** Not Found **").
Ele2ZAResult Ele2ZA(std::string_view name, UserMessages& messages);

}  // namespace nuk
