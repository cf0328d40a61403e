// Arbitrary bytes as a NUBASE file: no crash, no hang, and each state of an
// accepted file found among the states of its nuclide.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ame/Nubase.h"
#include "ame/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = nuk::ame::TextFileFromBytes("nubase.fuzz",
                                            std::string(reinterpret_cast<const char*>(data), size));
    if (!text) {
        return 0;
    }
    const auto nubase = nuk::ame::LoadNubaseText(*text);
    if (!nubase) {
        if (nubase.error().message.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const auto& state : nubase->states()) {
        if (nubase->Find(state.Z, state.A, state.isomer) != &state) {
            std::abort();
        }
    }
    return 0;
}
