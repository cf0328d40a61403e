#include "ame/FastReactionLine.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "ame/RightJustifiedField.h"

namespace nuk::ame {
namespace {

using fast::FieldRead;
using fast::kFieldLoad;

// Every line is copied first, with blanks after it (fast::kFieldLoad).
constexpr std::size_t kPaddedLine = 160;
static_assert(kReaction2020Columns.lineWidth + kFieldLoad <= kPaddedLine);

template <ReactionLayout L>
bool ReadLine(const char* line, ReactionLine& out) {
    constexpr const ReactionColumns& columns = ColumnsOf(L);
    // Columns 5 and 12 blank, an element name in 6-8, A and Z of a nuclide.
    if (line[4] != ' ' || line[11] != ' ' || (line[5] == ' ' && line[6] == ' ' && line[7] == ' ') ||
        !fast::UnsignedAt<kReactionA>(line, out.A) || !fast::UnsignedAt<kReactionZ>(line, out.Z) ||
        out.Z > kMaxTableZ || out.A < 1 || out.A > kMaxTableA || out.Z > out.A) {
        return false;
    }
    // Every field first, then the pairs: the pairs' divisions then follow
    // one another instead of each waiting for the next field's reading.
    std::array<FieldRead, 2 * kReactionValuesPerFile> fields;
    bool read = true;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((read = read && fast::ReadFieldAt<columns.values[I]>(line, fields[I])), ...);
    }
    (std::make_index_sequence<2 * kReactionValuesPerFile>{});
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((read = read && fast::PairOf(fields[2 * I], fields[2 * I + 1], out.energies[I])), ...);
    }
    (std::make_index_sequence<kReactionValuesPerFile>{});
    return read;
}

}  // namespace

bool ReadReactionLineFast(std::string_view line, ReactionLayout layout, ReactionLine& out) {
    if (line.size() < kReactionIdentityWidth || line.size() > ColumnsOf(layout).lineWidth) {
        return false;
    }
    std::array<char, kPaddedLine> copy;
    copy.fill(' ');
    std::memcpy(copy.data(), line.data(), line.size());
    return layout == ReactionLayout::Ame2003 ? ReadLine<ReactionLayout::Ame2003>(copy.data(), out)
                                             : ReadLine<ReactionLayout::Ame2020>(copy.data(), out);
}

}  // namespace nuk::ame
