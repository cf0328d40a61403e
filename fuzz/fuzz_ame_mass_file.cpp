// Arbitrary bytes as an AME mass file (or MassTable.dat): the loader must
// neither crash nor hang, and a table it accepts must find each of its
// nuclides at (Z, A), in order of A, then Z. Every line a one-pass reader
// takes, in either layout (with each instruction set this processor has) or
// as a line of MassTable.dat (also by the shapes of the lines before it),
// ReadMassLine must take with the same entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ame/FastMassLine.h"
#include "ame/FastTableLine.h"
#include "ame/InstructionSet.h"
#include "ame/MassLine.h"
#include "ame/Table.h"
#include "ame/TextFile.h"

#include "SameBits.h"

namespace {

bool SameEntry(const nuk::ame::MassEntry& careful, const nuk::ame::MassEntry& fast) {
    return careful.Z == fast.Z && careful.A == fast.A && careful.element == fast.element &&
           careful.betaDecayCode == fast.betaDecayCode &&
           nuk::fuzz::SameBits(careful.massExcess, fast.massExcess) &&
           nuk::fuzz::SameBits(careful.bindingPerNucleon, fast.bindingPerNucleon) &&
           nuk::fuzz::SameBits(careful.betaDecay, fast.betaDecay) &&
           nuk::fuzz::SameBits(careful.atomicMass, fast.atomicMass);
}

void CheckFastReading(std::string_view text) {
    // Readers that have read the lines before: a line of a shape they kept
    // is read by it.
    std::vector<nuk::ame::TableLineReader> tableReaders;
    for (const auto set : nuk::ame::InstructionSetsHere()) {
        tableReaders.emplace_back(set);
    }
    nuk::ame::LineCursor cursor(text);
    std::string_view line;
    while (cursor.Next(line)) {
        const auto readable = static_cast<std::size_t>(text.data() + text.size() - line.data());
        for (const auto layout : {nuk::ame::Layout::Ame2003, nuk::ame::Layout::Ame2020}) {
            const auto careful = nuk::ame::ReadMassLine(line, layout);
            for (const auto set : nuk::ame::InstructionSetsHere()) {
                nuk::ame::MassEntry fast;
                if (nuk::ame::ReadMassLineFast(line, readable, layout, fast, set) &&
                    (!careful || !SameEntry(*careful, fast))) {
                    std::abort();
                }
            }
        }
        const auto careful = nuk::ame::ReadMassLine(line, nuk::ame::Layout::Ame2003,
                                                    nuk::ame::Placement::RightJustified);
        for (const auto set : nuk::ame::InstructionSetsHere()) {
            nuk::ame::MassEntry fast;
            if (nuk::ame::ReadTableLineFast(line, readable, fast, set) &&
                (!careful || !SameEntry(*careful, fast))) {
                std::abort();
            }
        }
        for (auto& reader : tableReaders) {
            nuk::ame::MassEntry fast;
            if (reader.Read(line, readable, fast) && (!careful || !SameEntry(*careful, fast))) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = nuk::ame::TextFileFromBytes("mass.fuzz",
                                            std::string(reinterpret_cast<const char*>(data), size));
    if (!text) {
        return 0;
    }
    CheckFastReading(text->bytes);
    const auto table = nuk::ame::LoadMassText(*text);
    if (!table) {
        if (table.error().message.empty() || table.error().path != "mass.fuzz") {
            std::abort();
        }
        return 0;
    }
    const auto entries = table->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (table->Find(entry.Z, entry.A) != &entry || !entry.massExcess.known() ||
            (i > 0 && std::tie(entries[i - 1].A, entries[i - 1].Z) >= std::tie(entry.A, entry.Z))) {
            std::abort();
        }
    }
    return 0;
}
