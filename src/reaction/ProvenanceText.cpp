/*
 * Builds an engine's one-line provenance: the table's edition, or "mass table" when it names none,
 * then its files, the NUBASE file when one is loaded, and the constants. Each file appears as its
 * file name and short hash.
 */
#include "reaction/ProvenanceText.h"

namespace nuk::reaction {

namespace {

std::string FilesText(const std::vector<ame::SourceFile>& files) {
    std::string text;
    for (const auto& file : files) {
        if (!text.empty()) {
            text += ", ";
        }
        text += file.path.filename().string() + " " + file.shortHash;
    }
    return text;
}

}  // namespace

std::string ProvenanceText(const EngineProvenance& provenance) {
    std::string text = provenance.table.edition.empty() ? "mass table" : provenance.table.edition;
    text += " (" + FilesText(provenance.table.files) + ")";
    if (provenance.nubase) {
        text += ", NUBASE2020 (" + FilesText({*provenance.nubase}) + ")";
    }
    return text + ", " + provenance.constants;
}

}  // namespace nuk::reaction
