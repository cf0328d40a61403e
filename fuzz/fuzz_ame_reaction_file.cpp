// Arbitrary bytes as the two reaction-energy files of an edition whose mass
// file holds the lightest nuclides (the first file's text, a line "~~~~",
// the second's; without that line, each file is the whole text): no crash,
// no hang, and energies only for nuclides of the mass file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ame/Table.h"
#include "ame/TextFile.h"

namespace {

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
    constexpr std::string_view kBetweenFiles = "\n~~~~\n";
    const std::size_t split = bytes.find(kBetweenFiles);
    auto rct1 = nuk::ame::TextFileFromBytes("rct1.fuzz", bytes.substr(0, split));
    auto rct2 = nuk::ame::TextFileFromBytes(
        "rct2.fuzz",
        split == std::string::npos ? bytes : bytes.substr(split + kBetweenFiles.size()));
    if (!rct1 || !rct2) {
        return 0;
    }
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
