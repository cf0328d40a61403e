// Arbitrary texts as reaction notation: either a reaction whose Z and A
// balance and whose spelled-out form reads back as the same reaction, or an
// error that points inside the text (or just past its end). What parses is
// also evaluated on a made-up table of the light nuclides: Q, sigma and
// threshold must be finite and sigma never negative.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "MadeUpTable.h"
#include "reaction/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const nuk::ame::Table table = nuk::fuzz::MadeUpTable();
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

    const nuk::reaction::Engine engine(table);
    const auto resolved = engine.Parse(text);
    if (!resolved.ok()) {
        if (resolved.error().position > size) {
            __builtin_trap();
        }
        return 0;
    }
    const auto q = engine.Q(resolved.value());
    if (!q.ok()) {
        __builtin_trap();  // every nuclide was checked against the table
    }
    if (!std::isfinite(q->keV) || !(q->sigmaKeV >= 0.0) || !(q->quadratureSigmaKeV >= 0.0)) {
        __builtin_trap();
    }
    if (const auto threshold = engine.Threshold(resolved.value(), q.value())) {
        if (!(threshold->relativisticKeV > 0.0) || !std::isfinite(threshold->sigmaKeV)) {
            __builtin_trap();
        }
    }
    return 0;
}
