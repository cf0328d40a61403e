// Arbitrary texts as reaction notation: either a reaction whose Z and A
// balance and whose spelled-out form reads back as the same reaction, or an
// error that points inside the text (or just past its end).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reaction/Notation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nuk::Result<nuk::reaction::Reaction, nuk::reaction::Error> parsed =
        nuk::reaction::ParseNotation(text);
    if (!parsed.ok()) {
        if (parsed.error().position > size || parsed.error().message.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    const nuk::reaction::Reaction& reaction = parsed.value();
    if (reaction.initial.empty() || !(Sum(reaction.initial) == Sum(reaction.final))) {
        __builtin_trap();
    }
    const auto again = nuk::reaction::ParseNotation(Format(reaction));
    if (!again.ok() || Format(again.value()) != Format(reaction)) {
        __builtin_trap();
    }
    return 0;
}
