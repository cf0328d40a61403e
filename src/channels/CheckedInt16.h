#pragma once
// 16-bit arithmetic that reports overflow instead of wrapping.

#include <cstdint>
#include <limits>
#include <optional>

namespace nuk {

inline std::optional<std::int16_t> ToInt16(int value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

inline std::optional<std::int16_t> CheckedAdd(std::int16_t a, std::int16_t b) {
    return ToInt16(int{a} + int{b});
}

inline std::optional<std::int16_t> CheckedSub(std::int16_t a, std::int16_t b) {
    return ToInt16(int{a} - int{b});
}

inline std::optional<std::int16_t> CheckedMul(std::int16_t a, std::int16_t b) {
    return ToInt16(int{a} * int{b});
}

}  // namespace nuk
