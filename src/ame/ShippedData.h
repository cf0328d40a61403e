#pragma once
// The data folder as this program was built with it: the XXH64 hash of
// each file it ships, known from the build. A shipped file that differs is
// a damaged installation, not other data: other data comes with --table,
// and MassTable.dat, which users convert other editions into, is not
// shipped here.

#include <optional>
#include <string_view>

#include "ame/DataFiles.h"
#include "ame/Nubase.h"
#include "ame/Table.h"
#include "ame/TextFile.h"
#include "format/Result.h"

namespace nuk::ame {

struct ShippedFile {
    std::string_view name;  // "rct1.mas20"
    std::string_view hash;  // 16 hex digits, as FullHash writes them
};

// The hash of the shipped file of that name; nothing for a name the data
// folder does not ship.
std::optional<std::string_view> ShippedHashOf(std::string_view fileName);

// Nothing when the file is the one of its name that the build shipped; the
// error (naming the file) says the shipped data is damaged otherwise.
std::optional<LoadError> CheckShippedFile(const TextFile& file);

// LoadEdition of a shipped edition, each of its files checked so.
Result<Table, LoadError> LoadShippedEdition(const EditionFiles& files, ReadBuffer& buffer);

// LoadNubaseText of the shipped NUBASE, checked so first.
Result<Nubase, LoadError> LoadShippedNubaseText(const TextFile& file);

}  // namespace nuk::ame
