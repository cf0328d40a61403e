// Arbitrary texts as nuclide notation: either a Z of an element (A unset) or
// of a particle (with its A), or a message and nothing set.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "nuclide/Notation.h"

namespace {

class CountingMessages : public nuk::UserMessages {
public:
    void ShowMessage(const std::string&, const std::string&, nuk::MessageIcon) override { ++shown; }
    void EndProgram() override { __builtin_trap(); }
    int shown = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CountingMessages messages;
    const nuk::Ele2ZAResult result = nuk::Ele2ZA(text, messages);
    if (result.blFound) {
        const bool element = result.nz >= 1 && result.nz <= 118 && result.ma == nuk::kNotSet;
        const bool particle = result.nz >= 0 && result.nz <= 2 && result.ma >= 1 && result.ma <= 4;
        if (messages.shown != 0 || !(element || particle)) {
            __builtin_trap();
        }
    } else if (messages.shown != 1 || result.nz != nuk::kNotSet || result.ma != nuk::kNotSet) {
        __builtin_trap();
    }
    return 0;
}
