#include "ame/FastMassLine.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "ame/ColumnSets.h"
#include "ame/DigitWords.h"

namespace nuk::ame {
namespace {

using fast::ColumnSet;
using fast::LineBytes;

static_assert(fast::kSetReach == kFastLineReach);

// The columns of a layout, as sets: worked out once, at compile time. The
// integer fields (N-Z, N, Z, A, the atomic mass's integer) are runs as the
// values' columns before their points are; a minus sign in N, Z, A or the
// atomic mass's integer leaves the line to the careful reader, and one in
// the micro-u makes it no data line.
constexpr fast::FieldSets SetsOf(const LayoutColumns& layout) {
    fast::FieldSets sets;
    for (const TextField& integer : {kNMinusZ, kN, kZ, kA, layout.massInteger}) {
        sets.AddInteger(integer);
    }
    for (const TextField& integer : {kN, kZ, kA, layout.massInteger}) {
        sets.AddUnsigned(integer.first, integer.width);
    }
    for (std::size_t k = 0; k < kValueCount; ++k) {
        sets.AddValue(layout.values[k], k % 2 == 1);
    }
    const ValueField& micro = layout.values[kMicroUValue];
    sets.AddUnsigned(micro.first, micro.width);
    // The two blanks of the identity, and the columns between the fields.
    sets.AddGap(20);
    sets.AddGap(28);
    const GapColumns gaps = GapColumnsOf(layout);
    for (std::size_t i = 0; i < gaps.count; ++i) {
        sets.AddGap(gaps.columns[i]);
    }
    return sets;
}

// The number the digits of an integer field spell (its sign apart), once
// the field is known to hold only blanks, a minus sign and digits: of
// those, only digits have bit 4 set.
template <TextField Field>
int IntegerAt(const char* line) {
    static_assert(Field.width <= 8 && Field.first >= 1);
    constexpr std::size_t end = Field.first - 1 + Field.width;
    // The word that ends with the field, or the line's first eight bytes.
    constexpr std::size_t from = end >= 8 ? end - 8 : 0;
    constexpr std::uint64_t keep =
        (~std::uint64_t{0} << (8 * (8 - Field.width))) >> (8 * (8 - (end - from)));
    const std::uint64_t word = Load8(line + from) & keep;
    const std::uint64_t digitBytes = ((word >> 4) & kEachByte) * 0x0F;
    return static_cast<int>(EightDigits((word & digitBytes) << (8 * (8 - (end - from)))));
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
    const int n = IntegerAt<kN>(line);
    entry.Z = IntegerAt<kZ>(line);
    entry.A = IntegerAt<kA>(line);
    const int nMinusZ = bytes.minus.Bits<kNMinusZ.first - 1, kNMinusZ.width>() == 0
                            ? IntegerAt<kNMinusZ>(line)
                            : -IntegerAt<kNMinusZ>(line);
    if (!fast::Paired<kValueCount>(numbers, stars) || (numbers & mustBeNumbers) != mustBeNumbers ||
        entry.Z > kMaxTableZ || entry.A < 1 || entry.A > kMaxTableA || n + entry.Z != entry.A ||
        n - entry.Z != nMinusZ ||
        bytes.blanks.Bits<kElement.first - 1, kElement.width>() == (1u << kElement.width) - 1) {
        return false;
    }

    auto read = [&]<std::size_t Value>(Measured& out, double leading) {
        fast::ReadMeasured<columns.values[Value], columns.values[Value + 1]>(
            line, length, bytes, ((numbers >> Value) & 1) != 0, leading, out);
    };
    read.template operator()<kMassExcessValue>(entry.massExcess, 0.0);
    read.template operator()<kBindingValue>(entry.bindingPerNucleon, 0.0);
    read.template operator()<kBetaDecayValue>(entry.betaDecay, 0.0);
    // Whole micro-u: the integer field's digits before the micro-u field's
    // (at most six before its point); below 10^15.
    constexpr ValueField micro = columns.values[kMicroUValue];
    static_assert(PointIndex(micro) <= 6 && micro.decimals <= 6);
    read.template operator()<kMicroUValue>(
        entry.atomicMass, static_cast<double>(IntegerAt<columns.massInteger>(line)) *
                              static_cast<double>(kTenToThe[6 + micro.decimals]));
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
    const char* at = line.data();
    // The file's last lines: their bytes copied, blanks after them.
    std::array<char, kFastLineReach> copy;
    if (readable < kFastLineReach) {
        if (line.size() > kFastLineReach) {
            return false;
        }
        copy.fill(' ');
        std::memcpy(copy.data(), line.data(), line.size());
        at = copy.data();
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
