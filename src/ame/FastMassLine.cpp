#include "ame/FastMassLine.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "ame/ColumnSets.h"
#include "ame/DigitWords.h"
#include "ame/FieldWindows.h"

namespace nuk::ame {
namespace {

using fast::ColumnSet;
using fast::LineBytes;

static_assert(fast::kSetReach == kFastLineReach);

// The columns of a layout, as sets: worked out once, at compile time. The
// integer fields are runs as the values' columns before their points are;
// a minus sign in the micro-u makes the line no data line.
constexpr fast::FieldSets SetsOf(const LayoutColumns& layout) {
    fast::FieldSets sets = fast::IdentitySetsOf(layout);
    for (std::size_t k = 0; k < kValueCount; ++k) {
        sets.AddValue(layout.values[k], k % 2 == 1);
    }
    const ValueField& micro = layout.values[kMicroUValue];
    sets.AddUnsigned(micro.first, micro.width);
    return sets;
}

// The shortest line read here: one that reaches the column of every
// value's point.
constexpr std::size_t MinimumLength(const LayoutColumns& layout) {
    std::size_t length = 0;
    for (const ValueField& field : layout.values) {
        length = std::max(length, field.first + PointIndex(field));
    }
    return length;
}

template <Layout L, InstructionSet Set>
bool ReadLine(const char* line, std::size_t length, MassEntry& entry) {
    constexpr const LayoutColumns& columns = ColumnsOf(L);
    static constexpr fast::FieldSets sets = SetsOf(columns);
    static_assert(columns.lineWidth <= kFastLineReach);
    // The rules on decimals need a column of them after each point.
    static_assert(std::ranges::all_of(columns.values,
                                      [](const ValueField& field) { return field.decimals >= 1; }));
    if (length < MinimumLength(columns) || length > columns.lineWidth) {
        return false;
    }
    LineBytes bytes;
    fast::SortBytes<columns.lineWidth, MinimumLength(columns), Set>(line, length, bytes);
    ColumnSet numberPoints;
    ColumnSet starColumns;
    unsigned numbers = 0;
    unsigned stars = 0;
    if (!fast::KeepsRules(bytes, sets, numberPoints, starColumns) ||
        !fast::KindsOf<columns.values>(line, numberPoints, starColumns, numbers, stars)) {
        return false;
    }
    // Mass excess and atomic mass are numbers.
    constexpr unsigned mustBeNumbers = (1u << kMassExcessValue) | (1u << kMicroUValue);
    if (!fast::Paired<kValueCount>(numbers, stars) || (numbers & mustBeNumbers) != mustBeNumbers ||
        !fast::IdentityAt(line, bytes, entry)) {
        return false;
    }

    // Whole micro-u: the integer field's digits before the micro-u field's
    // (at most six before its point); below 10^15.
    constexpr ValueField micro = columns.values[kMicroUValue];
    static_assert(PointIndex(micro) <= 6 && micro.decimals <= 6);
    const double leading = static_cast<double>(fast::IntegerAt<columns.massInteger>(line)) *
                           static_cast<double>(kTenToThe[6 + micro.decimals]);
    static_assert(kMassExcessValue == 0 && kBindingValue == 2 && kBetaDecayValue == 4 &&
                  kMicroUValue == 6);
    Measured* const measured[] = {&entry.massExcess, &entry.bindingPerNucleon, &entry.betaDecay,
                                  &entry.atomicMass};
    fast::ReadPlacedPairs<Set, columns.values, kMicroUValue>(
        line, length, bytes, numbers, leading,
        [&](std::size_t k) -> Measured& { return *measured[k]; });
    entry.element.Assign(fast::TrimmedAt<kElement>(line, bytes.blanks));
    entry.betaDecayCode.Assign(fast::TrimmedAt<columns.decayCode>(line, bytes.blanks));
    return true;
}

#if NUK_AVX512_READERS
template <Layout L>
[[gnu::target(NUK_AVX512_TARGET), gnu::flatten]] bool ReadLineAvx512(const char* line,
                                                                     std::size_t length,
                                                                     MassEntry& entry) {
    return ReadLine<L, InstructionSet::Avx512>(line, length, entry);
}
#endif

}  // namespace

bool ReadMassLineFast(std::string_view line, std::size_t readable, Layout layout, MassEntry& entry,
                      InstructionSet set) {
    assert(ProcessorHas(set));
    fast::LineCopy copy;
    const char* const at = fast::LoadableLine(line, readable, copy);
    if (at == nullptr) {
        return false;
    }
#if NUK_AVX512_READERS
    if (set == InstructionSet::Avx512) {
        return layout == Layout::Ame2003 ? ReadLineAvx512<Layout::Ame2003>(at, line.size(), entry)
                                         : ReadLineAvx512<Layout::Ame2020>(at, line.size(), entry);
    }
#endif
    return layout == Layout::Ame2003
               ? ReadLine<Layout::Ame2003, InstructionSet::Baseline>(at, line.size(), entry)
               : ReadLine<Layout::Ame2020, InstructionSet::Baseline>(at, line.size(), entry);
}

}  // namespace nuk::ame
