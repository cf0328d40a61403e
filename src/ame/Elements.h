#pragma once
// The element symbols, Z = 1..118: the one table that the window's notation
// and the engine's notation both read.

#include <cstddef>
#include <optional>
#include <string_view>

namespace nuk::ame {

inline constexpr int kElementCount = 118;

// Each symbol in a cell of two characters, right-aligned: element Z occupies
// characters 2Z-1 and 2Z (1-based).
inline constexpr std::string_view kElementSymbolCells =
    " HHeLiBe B C N O FNeNaMgAlSi P SClAr KCaScTi VCrMnFeCoNiCuZnGaGeAsSeBrKrRbSr YZrNbMoTcRu"
    "RhPdAgCdInSnSbTe IXeCsBaLaCePrNdPmSmEuGdTbDyHoErTmYbLuHfTa WReOsIrPtAuHgTlPbBiPoAtRnFrRa"
    "AcThPa UNpPuAmCmBkCfEsFmMdNoLrRfDbSgBhHsMtDsRgCnNhFlMcLvTsOg";
static_assert(kElementSymbolCells.size() == 2 * kElementCount);

// "H" for 1 ... "Og" for 118; empty outside 1..118.
constexpr std::string_view ElementSymbol(int Z) {
    if (Z < 1 || Z > kElementCount) {
        return {};
    }
    std::string_view cell = kElementSymbolCells.substr(2 * static_cast<std::size_t>(Z - 1), 2);
    return cell.front() == ' ' ? cell.substr(1) : cell;
}

// Z of a symbol, without regard to ASCII case ("fe", "FE", "Fe"); nullopt if none.
constexpr std::optional<int> ElementZ(std::string_view symbol) {
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (int Z = 1; Z <= kElementCount; ++Z) {
        const std::string_view candidate = ElementSymbol(Z);
        if (candidate.size() != symbol.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < symbol.size() && same; ++i) {
            same = lower(candidate[i]) == lower(symbol[i]);
        }
        if (same) {
            return Z;
        }
    }
    return std::nullopt;
}

static_assert(ElementSymbol(6) == "C" && ElementSymbol(118) == "Og" && ElementZ("fE") == 26);

}  // namespace nuk::ame
