#pragma once
// The element symbols, Z = 1..118: the one table that the window's notation
// and the engine's notation both read.

#include <array>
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

namespace detail {

// A symbol of one or two letters, ASCII case folded, as an index into
// kZOfSymbol: 27 * first letter + second letter (0 for none); -1 for any
// other text.
constexpr int SymbolIndex(std::string_view symbol) {
    auto letter = [](char c) {
        if (c >= 'A' && c <= 'Z') {
            return c - 'A' + 1;
        }
        return c >= 'a' && c <= 'z' ? c - 'a' + 1 : -1;
    };
    if (symbol.empty() || symbol.size() > 2) {
        return -1;
    }
    const int first = letter(symbol[0]);
    const int second = symbol.size() == 2 ? letter(symbol[1]) : 0;
    return first < 0 || second < 0 ? -1 : 27 * first + second;
}

// Z by SymbolIndex, 0 where no element has the symbol; made from the
// cells above, so the symbols are written once.
inline constexpr auto kZOfSymbol = [] {
    std::array<unsigned char, 27 * 27> table{};
    for (int Z = 1; Z <= kElementCount; ++Z) {
        table[static_cast<std::size_t>(SymbolIndex(ElementSymbol(Z)))] =
            static_cast<unsigned char>(Z);
    }
    return table;
}();

}  // namespace detail

// Z of a symbol, without regard to ASCII case ("fe", "FE", "Fe"); nullopt if none.
constexpr std::optional<int> ElementZ(std::string_view symbol) {
    const int index = detail::SymbolIndex(symbol);
    if (index < 0 || detail::kZOfSymbol[static_cast<std::size_t>(index)] == 0) {
        return std::nullopt;
    }
    return detail::kZOfSymbol[static_cast<std::size_t>(index)];
}

static_assert(ElementSymbol(6) == "C" && ElementSymbol(118) == "Og" && ElementZ("fE") == 26);

}  // namespace nuk::ame
