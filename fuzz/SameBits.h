#pragma once
// Two readings of one tabulated value compared to the last bit: the
// one-pass readers' fuzz targets hold them to their careful readers.
#include <bit>
#include <cstdint>

#include "ame/Table.h"

namespace nuk::fuzz {

inline bool SameBits(const ame::Measured& left, const ame::Measured& right) {
    return std::bit_cast<std::uint64_t>(left.value) == std::bit_cast<std::uint64_t>(right.value) &&
           std::bit_cast<std::uint64_t>(left.sigma) == std::bit_cast<std::uint64_t>(right.sigma) &&
           left.flag == right.flag && left.sigmaPlaces == right.sigmaPlaces;
}

}  // namespace nuk::fuzz
