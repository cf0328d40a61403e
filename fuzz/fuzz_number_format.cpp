// A double and the counts of a field from arbitrary bytes. The counts are
// mostly small, as in the windows, but any 16-bit value can occur.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "format/NumberFormat.h"

namespace {

// Takes one selector byte. If either of its top two bits is set, or fewer than two bytes follow,
// the count is its low six bits less 4 (0x45 gives 1). Otherwise the next two bytes, in host byte
// order, are the count. Empty input gives 1 and takes nothing.
std::int16_t TakeCount(const std::uint8_t*& data, std::size_t& size) {
    if (size < 1) {
        return 1;
    }
    const std::uint8_t selector = *data++;
    --size;
    if ((selector & 0xC0) != 0 || size < 2) {
        return static_cast<std::int16_t>((selector & 0x3F) - 4);  // -4..59
    }
    std::uint16_t raw = 0;
    std::memcpy(&raw, data, 2);
    data += 2;
    size -= 2;
    return static_cast<std::int16_t>(raw);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double x = 0.0;
    std::memcpy(&x, data, sizeof x);
    data += sizeof x;
    size -= sizeof x;
    const std::int16_t nint = TakeCount(data, size);
    const std::int16_t ndec = TakeCount(data, size);
    const std::int16_t nsp = TakeCount(data, size);
    // The lowest bit of the next byte, which is read but not taken, or 0 when no bytes are left.
    const std::int16_t nplus = size > 0 ? static_cast<std::int16_t>(data[0] & 1) : 0;

    // Counts Num2Field rejects may throw either exception. A field it returns must be nint + ndec
    // + nsp + 1 characters long: 3, 2, 1 give 7.
    try {
        const std::string field = nuk::Num2Field(x, nint, ndec, nsp, nplus);
        if (field.size() != static_cast<std::size_t>(nint + ndec + nsp + 1)) {
            __builtin_trap();
        }
    } catch (const std::invalid_argument&) {
    } catch (const std::overflow_error&) {
    }

    const std::string text = nuk::Num2Text(x);
    // Apart from the infinity and NaN spellings, the text must hold a decimal point.
    if (text.find('.') == std::string::npos && text != "inf" && text != "-inf" && text != "nan") {
        __builtin_trap();
    }
    return 0;
}
