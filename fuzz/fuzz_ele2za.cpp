// Arbitrary texts as nuclide notation: either a Z of an element (A unset) or
// of a particle (with its A), or the key the user is shown of the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "nuclide/Notation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = nuk::ReadNotation(text);
    if (result) {
        const bool element = result->Z >= 1 && result->Z <= 118 && result->A == nuk::kNotSet;
        const bool particle = result->Z >= 0 && result->Z <= 2 && result->A >= 1 && result->A <= 4;
        if (!(element || particle)) {
            __builtin_trap();
        }
    } else if (result.error().key.empty() || result.error().key.size() > size + 1) {
        // The key is a blank or the end of the text, with a blank before it.
        __builtin_trap();
    }
    return 0;
}
