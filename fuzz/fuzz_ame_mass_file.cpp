// Arbitrary bytes as an AME mass file (or MassTable.dat): the loader must
// neither crash nor hang, and a table it accepts must find each of its
// nuclides at (Z, A), in order of A, then Z, each with an atomic mass that
// agrees with its mass excess.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ame/AtomicMassUnit.h"
#include "ame/MassLine.h"
#include "ame/Table.h"
#include "ame/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = nuk::ame::TextFileFromBytes("mass.fuzz",
                                            std::string(reinterpret_cast<const char*>(data), size));
    if (!text) {
        return 0;
    }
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
        const double fromExcess =
            1e6 * (entry.A + entry.massExcess.value / nuk::ame::kAtomicMassUnitKeV);
        if (table->Find(entry.Z, entry.A) != &entry || !entry.massExcess.known() ||
            !(std::abs(entry.atomicMass.value - fromExcess) <= nuk::ame::kMassAgreementMicroU) ||
            (i > 0 && std::tie(entries[i - 1].A, entries[i - 1].Z) >= std::tie(entry.A, entry.Z))) {
            std::abort();
        }
    }
    return 0;
}
