#pragma once
// 16-bit arithmetic that reports overflow instead of wrapping.

#include <cstdint>
#include <optional>

#include "format/TextHelpers.h"

namespace nuk {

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
