// Arbitrary bytes as both reaction-energy files of an edition whose mass
// file holds the lightest nuclides: no crash, no hang, and energies only for
// nuclides of the mass file. Every line the one-pass reader takes, in either
// layout and with each instruction set this processor has, ReadReactionLine
// must take with the same nuclide and energies.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ame/FastReactionLine.h"
#include "ame/InstructionSet.h"
#include "ame/ReactionLine.h"
#include "ame/Table.h"
#include "ame/TextFile.h"

#include "SameBits.h"

namespace {

void CheckFastReading(std::string_view text) {
    nuk::ame::LineCursor cursor(text);
    std::string_view line;
    while (cursor.Next(line)) {
        const auto readable = static_cast<std::size_t>(text.data() + text.size() - line.data());
        for (const auto layout :
             {nuk::ame::ReactionLayout::Ame2003, nuk::ame::ReactionLayout::Ame2020}) {
            for (const auto set : nuk::ame::InstructionSetsHere()) {
                nuk::ame::ReactionLine fast;
                if (!nuk::ame::ReadReactionLineFast(line, readable, layout, fast, set)) {
                    continue;
                }
                const auto careful = nuk::ame::ReadReactionLine(line, layout, false);
                if (!careful || careful->Z != fast.Z || careful->A != fast.A) {
                    std::abort();
                }
                for (std::size_t i = 0; i < fast.energies.size(); ++i) {
                    if (!nuk::fuzz::SameBits(careful->energies[i], fast.energies[i])) {
                        std::abort();
                    }
                }
            }
        }
    }
}

const nuk::ame::TextFile& MassText() {
    static const nuk::ame::TextFile mass = *nuk::ame::TextFileFromBytes(
        "mass.fuzz",
        "   The Ame2003 atomic mass evaluation\n"
        "0  1    1    0    1  n         8071.31710    0.00053      0.0      0.0   B-    782.347 "
        "   0.001   1 008664.91574    0.00056\n"
        "  -1    0    1    1 H          7288.97050    0.00011      0.0      0.0   B-      *      "
        "          1 007825.03207    0.00010\n"
        "0  0    1    1    2 H         13135.72158    0.00035   1112.283    0.000 B-      *      "
        "          2 014101.77785    0.00036\n");
    return mass;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto rct1 = nuk::ame::TextFileFromBytes("rct1.fuzz", bytes);
    auto rct2 = nuk::ame::TextFileFromBytes("rct2.fuzz", bytes);
    if (!rct1 || !rct2) {
        return 0;
    }
    CheckFastReading(rct1->bytes);
    const auto table = nuk::ame::LoadEditionTexts(MassText(), *rct1, *rct2);
    if (!table) {
        if (table.error().message.empty()) {
            std::abort();
        }
        return 0;
    }
    if (table->entries().size() != 3 || table->provenance().files.size() != 3 ||
        table->Energy(2, 4, nuk::ame::ReactionEnergy::Sn)) {
        std::abort();
    }
    return 0;
}
