// Arbitrary bytes as the text of an entry field or a mass table column.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "format/TextConversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = nuk::ReadNumber(text);
    if (std::isnan(value)) {
        __builtin_trap();  // no text reads as NaN
    }
    const bool numeric = nuk::IsNumeric(text);
    if (numeric && size > 0 && text.find_first_not_of(" \t") == std::string_view::npos) {
        __builtin_trap();  // blanks alone are not a number
    }
    const auto rounded = nuk::RoundToInt16(value);
    if (rounded && std::fabs(*rounded - value) > 0.5) {
        __builtin_trap();
    }
    return 0;
}
