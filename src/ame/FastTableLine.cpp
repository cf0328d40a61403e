#include "ame/FastTableLine.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>
#include <utility>

#include "ame/AmeLayout.h"
#include "ame/ColumnSets.h"
#include "ame/DigitWords.h"
#include "ame/RightJustifiedField.h"
#include "ame/TableLineShapes.h"

namespace nuk::ame {
namespace {

constexpr const LayoutColumns& kColumns = kAme2003Columns;

static_assert(fast::kSetReach == kFastTableLineReach);

// The shortest line read here reaches the atomic mass's integer.
constexpr std::size_t kShortest = kColumns.massInteger.first - 1 + kColumns.massInteger.width;

using FieldReads = std::array<fast::FieldRead, kValueCount>;

// Where the readers may load a line of readable bytes (fast::LoadableLine);
// null for a line too short or too long to be one of MassTable.dat's.
const char* TableLineAt(std::string_view line, std::size_t readable, fast::LineCopy& copy) {
    if (line.size() < kShortest || line.size() > kColumns.lineWidth) {
        return nullptr;
    }
    return fast::LoadableLine(line, readable, copy);
}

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

// How many of a field's columns a line of length bytes holds.
constexpr std::size_t ColumnsInLine(const ValueField& field, std::size_t length) {
    return length > field.first - 1 ? length - (field.first - 1) : 0;
}

// The line's bytes sorted once into bytes; the identity's rules are those
// of the AME files' own lines (ColumnSets.h).
template <InstructionSet Set>
bool ReadIdentity(const char* line, std::size_t length, fast::LineBytes& bytes, MassEntry& entry) {
    static constexpr fast::FieldSets sets = fast::IdentitySetsOf(kColumns);
    fast::SortBytes<kColumns.lineWidth, kShortest, Set>(line, length, bytes);
    fast::ColumnSet numberPoints;
    fast::ColumnSet starColumns;
    return fast::KeepsRules(bytes, sets, numberPoints, starColumns) &&
           fast::IdentityAt(line, bytes, entry);
}

// Each value field read on its own from its columns' digits and blanks,
// wherever its point stands, into fields, and paired into entry.
inline bool ReadValues(const char* line, std::size_t length, const fast::LineBytes& bytes,
                       FieldReads& fields, MassEntry& entry) {
    bool read = true;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        constexpr ValueField kFields[] = {kColumns.values[I]...};
        ((read = read && fast::ReadFieldOf<kFields[I]>(
                             line, bytes.digits.Bits<kFields[I].first - 1, kFields[I].width>(),
                             bytes.blanks.Bits<kFields[I].first - 1, kFields[I].width>(),
                             ColumnsInLine(kFields[I], length), fields[I])),
         ...);
    }
    (std::make_index_sequence<kValueCount>{});
    return read && fast::PairOf(fields[0], fields[1], entry.massExcess) &&
           fast::PairOf(fields[2], fields[3], entry.bindingPerNucleon) &&
           fast::PairOf(fields[4], fields[5], entry.betaDecay) &&
           fast::PairOf(fields[6], fields[7], entry.atomicMass) && entry.massExcess.known() &&
           entry.atomicMass.known() &&
           AtomicMassMicroU(fast::IntegerAt<kColumns.massInteger>(line), fields[kMicroUValue],
                            entry.atomicMass.value);
}

inline void ReadTexts(const char* line, const fast::LineBytes& bytes, MassEntry& entry) {
    entry.element.Assign(fast::TrimmedAt<kElement>(line, bytes.blanks));
    entry.betaDecayCode.Assign(fast::TrimmedAt<kColumns.decayCode>(line, bytes.blanks));
}

template <InstructionSet Set>
bool ReadLine(const char* line, std::size_t length, MassEntry& entry) {
    fast::LineBytes bytes;
    FieldReads fields;
    if (!ReadIdentity<Set>(line, length, bytes, entry) ||
        !ReadValues(line, length, bytes, fields, entry)) {
        return false;
    }
    ReadTexts(line, bytes, entry);
    return true;
}

#if NUK_AVX512_READERS
[[gnu::target(NUK_AVX512_TARGET), gnu::flatten]] bool ReadLineAvx512(const char* line,
                                                                     std::size_t length,
                                                                     MassEntry& entry) {
    return ReadLine<InstructionSet::Avx512>(line, length, entry);
}

// ReadLine, by the line's shape where an earlier line had it; the first
// line of a shape read field by field, and its shape kept.
[[gnu::target(NUK_AVX512_TARGET), gnu::flatten]] bool ReadLineByShape(const char* line,
                                                                      std::size_t length,
                                                                      fast::TableLineShapes& shapes,
                                                                      MassEntry& entry) {
    fast::LineBytes bytes;
    if (!ReadIdentity<InstructionSet::Avx512>(line, length, bytes, entry)) {
        return false;
    }
    const fast::LineShape* const shape = shapes.Find(line, length, bytes);
    if (shape == nullptr || !fast::ReadValuesByShape(
                                line, fast::IntegerAt<kColumns.massInteger>(line), *shape, entry)) {
        FieldReads fields;
        if (!ReadValues(line, length, bytes, fields, entry)) {
            return false;
        }
        if (shape == nullptr) {
            shapes.Add(line, length, bytes, fields, entry);
        }
    }
    ReadTexts(line, bytes, entry);
    return true;
}
#endif

}  // namespace

bool ReadTableLineFast(std::string_view line, std::size_t readable, MassEntry& entry,
                       InstructionSet set) {
    assert(ProcessorHas(set));
    fast::LineCopy copy;
    const char* const at = TableLineAt(line, readable, copy);
    if (at == nullptr) {
        return false;
    }
#if NUK_AVX512_READERS
    if (set == InstructionSet::Avx512) {
        return ReadLineAvx512(at, line.size(), entry);
    }
#endif
    return ReadLine<InstructionSet::Baseline>(at, line.size(), entry);
}

TableLineReader::TableLineReader(InstructionSet set) : set_(set) {
    assert(ProcessorHas(set));
#if NUK_AVX512_READERS
    if (set == InstructionSet::Avx512) {
        shapes_ = std::make_unique<fast::TableLineShapes>();
    }
#endif
}

TableLineReader::TableLineReader(TableLineReader&&) noexcept = default;
TableLineReader& TableLineReader::operator=(TableLineReader&&) noexcept = default;
TableLineReader::~TableLineReader() = default;

bool TableLineReader::Read(std::string_view line, std::size_t readable, MassEntry& entry) {
#if NUK_AVX512_READERS
    if (shapes_ != nullptr) {
        fast::LineCopy copy;
        const char* const at = TableLineAt(line, readable, copy);
        return at != nullptr && ReadLineByShape(at, line.size(), *shapes_, entry);
    }
#endif
    return ReadTableLineFast(line, readable, entry, set_);
}

std::size_t TableLineReader::shapesKept() const {
#if NUK_AVX512_READERS
    if (shapes_ != nullptr) {
        return shapes_->size();
    }
#endif
    return 0;
}

}  // namespace nuk::ame
