#include "ame/FastReactionLine.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <utility>

#include "ame/ColumnSets.h"
#include "ame/FieldWindows.h"
#include "ame/RightJustifiedField.h"

namespace nuk::ame {
namespace {

static_assert(fast::kSetReach == kFastReactionLineReach);

// Columns 5 and 12 blank, an element name in 6-8, A and Z of a nuclide.
bool ReadIdentity(const char* line, ReactionLine& out) {
    return line[4] == ' ' && line[11] == ' ' &&
           (line[5] != ' ' || line[6] != ' ' || line[7] != ' ') &&
           fast::UnsignedAt<kReactionA>(line, out.A) && fast::UnsignedAt<kReactionZ>(line, out.Z) &&
           out.Z <= kMaxTableZ && out.A >= 1 && out.A <= kMaxTableA && out.Z <= out.A;
}

// The value fields, each value's uncertainty taking no sign.
constexpr fast::FieldSets SetsOf(const ReactionColumns& columns) {
    fast::FieldSets sets;
    for (std::size_t k = 0; k < columns.values.size(); ++k) {
        sets.AddValue(columns.values[k], k % 2 == 1);
    }
    return sets;
}

// The energies of a line whose every value stands as the files place it
// (its point or "#" in its column, a "*" just before it), all at once; the
// files' own lines are nearly all so. False for any other line.
template <ReactionLayout L, InstructionSet Set>
bool ReadPlacedValues(const char* line, std::size_t length, ReactionLine& out) {
    constexpr const ReactionColumns& columns = ColumnsOf(L);
    static constexpr fast::FieldSets sets = SetsOf(columns);
    static_assert(columns.lineWidth <= fast::kSetReach);
    static_assert(std::ranges::all_of(columns.values,
                                      [](const ValueField& field) { return field.decimals >= 1; }));
    fast::LineBytes bytes;
    fast::SortBytes<columns.lineWidth, kReactionIdentityWidth, Set>(line, length, bytes);
    fast::ColumnSet numberPoints;
    fast::ColumnSet starColumns;
    unsigned numbers = 0;
    unsigned stars = 0;
    if (!fast::KeepsRules(bytes, sets, numberPoints, starColumns) ||
        !fast::KindsOf<columns.values>(line, numberPoints, starColumns, numbers, stars) ||
        !fast::Paired<columns.values.size()>(numbers, stars)) {
        return false;
    }
    fast::ReadPlacedPairs<Set, columns.values>(
        line, length, bytes, numbers, 0.0,
        [&](std::size_t k) -> Measured& { return out.energies[k]; });
    return true;
}

// Any other line: each field read on its own, right-justified anywhere in
// its columns, from a copy with blanks after the line (fast::kFieldLoad).
constexpr std::size_t kPaddedLine = 160;
static_assert(kReaction2020Columns.lineWidth + fast::kFieldLoad <= kPaddedLine);

template <ReactionLayout L>
bool ReadJustifiedValues(std::string_view line, ReactionLine& out) {
    constexpr const ReactionColumns& columns = ColumnsOf(L);
    std::array<char, kPaddedLine> copy;
    copy.fill(' ');
    std::memcpy(copy.data(), line.data(), line.size());
    // Every field first, then the pairs: the pairs' divisions then follow
    // one another instead of each waiting for the next field's reading.
    std::array<fast::FieldRead, 2 * kReactionValuesPerFile> fields;
    bool read = true;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((read = read && fast::ReadFieldAt<columns.values[I]>(copy.data(), fields[I])), ...);
    }
    (std::make_index_sequence<2 * kReactionValuesPerFile>{});
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((read = read && fast::PairOf(fields[2 * I], fields[2 * I + 1], out.energies[I])), ...);
    }
    (std::make_index_sequence<kReactionValuesPerFile>{});
    return read;
}

template <ReactionLayout L, InstructionSet Set>
bool ReadLine(std::string_view line, const char* at, ReactionLine& out) {
    return ReadIdentity(at, out) &&
           (ReadPlacedValues<L, Set>(at, line.size(), out) || ReadJustifiedValues<L>(line, out));
}

#if NUK_AVX512_READERS
template <ReactionLayout L>
[[gnu::target(NUK_AVX512_TARGET), gnu::flatten]] bool ReadLineAvx512(std::string_view line,
                                                                     const char* at,
                                                                     ReactionLine& out) {
    return ReadLine<L, InstructionSet::Avx512>(line, at, out);
}
#endif

}  // namespace

bool ReadReactionLineFast(std::string_view line, std::size_t readable, ReactionLayout layout,
                          ReactionLine& out, InstructionSet set) {
    assert(ProcessorHas(set));
    if (line.size() < kReactionIdentityWidth || line.size() > ColumnsOf(layout).lineWidth) {
        return false;
    }
    fast::LineCopy copy;
    const char* const at = fast::LoadableLine(line, readable, copy);
#if NUK_AVX512_READERS
    if (set == InstructionSet::Avx512) {
        return layout == ReactionLayout::Ame2003
                   ? ReadLineAvx512<ReactionLayout::Ame2003>(line, at, out)
                   : ReadLineAvx512<ReactionLayout::Ame2020>(line, at, out);
    }
#endif
    return layout == ReactionLayout::Ame2003
               ? ReadLine<ReactionLayout::Ame2003, InstructionSet::Baseline>(line, at, out)
               : ReadLine<ReactionLayout::Ame2020, InstructionSet::Baseline>(line, at, out);
}

}  // namespace nuk::ame
