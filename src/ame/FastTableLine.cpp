#include "ame/FastTableLine.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "ame/AmeLayout.h"
#include "ame/DigitWords.h"
#include "ame/MassLine.h"
#include "ame/RightJustifiedField.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

constexpr const LayoutColumns& kColumns = kAme2003Columns;

// Every line is copied first, with blanks after it (fast::kFieldLoad).
constexpr std::size_t kPaddedLine = 144;
static_assert(kColumns.lineWidth + fast::kFieldLoad <= kPaddedLine);

constexpr GapColumns kGaps = GapColumnsOf(kColumns);

// Whole micro-u from the atomic mass's integer and the micro-u field, as
// ReadMassLine joins them: false where it would take its long way or
// refuses the field (negative, more than six digits before the point).
inline bool AtomicMassMicroU(int integer, const fast::FieldRead& micro, double& value) {
    if (micro.negative || micro.integerCount > 6 || micro.decimals > 6) {
        return false;
    }
    // The field's mantissa at its own decimals (mantissa holds eight).
    const std::uint64_t digits = micro.mantissa / kTenToThe[8 - micro.decimals];
    const std::uint64_t joined =
        static_cast<std::uint64_t>(integer) * kTenToThe[6 + micro.decimals] + digits;
    if (joined >= fast::kExactMantissaLimit) {
        return false;
    }
    value = static_cast<double>(joined) / static_cast<double>(kTenToThe[micro.decimals]);
    return true;
}

bool ReadLine(const char* line, MassEntry& entry) {
    // The identity: N - Z, N, Z, A, blanks in columns 20 and 28, an element.
    // N - Z may be negative; N, Z, A and the atomic mass's integer with a
    // sign are no data line to the careful reader either.
    const std::optional<int> nMinusZ =
        IntegerColumns(std::string_view(line, kIdentityWidth), kNMinusZ);
    int n = 0;
    int massInteger = 0;
    if (line[19] != ' ' || line[27] != ' ' || !nMinusZ || !fast::UnsignedAt<kN>(line, n) ||
        !fast::UnsignedAt<kZ>(line, entry.Z) || !fast::UnsignedAt<kA>(line, entry.A) ||
        !fast::UnsignedAt<kColumns.massInteger>(line, massInteger) || entry.Z > kMaxTableZ ||
        entry.A < 1 || entry.A > kMaxTableA || n + entry.Z != entry.A || n - entry.Z != *nMinusZ) {
        return false;
    }
    // (Past the line's end the copy holds blanks, as the careful reader
    // sees it.)
    for (std::size_t i = 0; i < kGaps.count; ++i) {
        if (line[kGaps.columns[i] - 1] != ' ') {
            return false;
        }
    }
    const std::string_view element =
        TrimBlanks(std::string_view(line + kElement.first - 1, kElement.width));
    if (element.empty()) {
        return false;
    }

    std::array<fast::FieldRead, kValueCount> fields;
    bool read = true;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((read = read && fast::ReadFieldAt<kColumns.values[I]>(line, fields[I])), ...);
    }
    (std::make_index_sequence<kValueCount>{});
    if (!read || !fast::PairOf(fields[0], fields[1], entry.massExcess) ||
        !fast::PairOf(fields[2], fields[3], entry.bindingPerNucleon) ||
        !fast::PairOf(fields[4], fields[5], entry.betaDecay) ||
        !fast::PairOf(fields[6], fields[7], entry.atomicMass) || !entry.massExcess.known() ||
        !entry.atomicMass.known() ||
        !AtomicMassMicroU(massInteger, fields[kMicroUValue], entry.atomicMass.value)) {
        return false;
    }
    entry.element.Assign(element);
    entry.betaDecayCode.Assign(TrimBlanks(
        std::string_view(line + kColumns.decayCode.first - 1, kColumns.decayCode.width)));
    return true;
}

}  // namespace

bool ReadTableLineFast(std::string_view line, MassEntry& entry) {
    // The atomic mass's integer is the last field a line must reach.
    if (line.size() < kColumns.massInteger.first - 1 + kColumns.massInteger.width ||
        line.size() > kColumns.lineWidth) {
        return false;
    }
    std::array<char, kPaddedLine> copy;
    copy.fill(' ');
    std::memcpy(copy.data(), line.data(), line.size());
    return ReadLine(copy.data(), entry);
}

}  // namespace nuk::ame
