/*
 * Checks shipped data files against the XXH64 hashes known from the build before they are parsed.
 * ShippedHashOf looks a file's name up in kShippedFiles. CheckShippedFile compares that hash with
 * the file's fullHash. LoadEdition receives it as the check for each edition file, and the NUBASE
 * loader applies it before parsing.
 */
#include "ame/ShippedData.h"

#include <algorithm>
#include <string>

#include "ame/ShippedHashes.h"

namespace nuk::ame {

std::optional<std::string_view> ShippedHashOf(std::string_view fileName) {
    const auto found = std::ranges::find(kShippedFiles, fileName, &ShippedFile::name);
    if (found == std::end(kShippedFiles)) {
        return std::nullopt;
    }
    return found->hash;
}

std::optional<LoadError> CheckShippedFile(const TextFile& file) {
    const std::string name = file.path.filename().string();
    const auto hash = ShippedHashOf(name);
    // A name the data folder does not ship has no hash, so it is reported as damaged, just as a
    // differing hash is.
    if (hash && *hash == file.fullHash) {
        return std::nullopt;
    }
    return LineError(file.path, 0,
                     "The shipped data is damaged: " + name +
                         " differs from the one this program was built with; --table reads "
                         "other data.");
}

Result<Table, LoadError> LoadShippedEdition(const EditionFiles& files, ReadBuffer& buffer) {
    return LoadEdition(files.mass, files.rct1, files.rct2, buffer, &CheckShippedFile);
}

Result<Nubase, LoadError> LoadShippedNubaseText(const TextFile& file) {
    if (auto damaged = CheckShippedFile(file)) {
        // A damaged file is never parsed.
        return *std::move(damaged);
    }
    return LoadNubaseText(file);
}

}  // namespace nuk::ame
