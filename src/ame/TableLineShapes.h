#pragma once
// The shapes of MassTable.dat's data lines, for TableLineReader. A line's
// shape is what its value fields hold once every digit is read as "0" and
// the columns past its end as blanks: where its signs, points, "#", "*",
// blanks and digits stand. Whether the one-pass reader takes a line's value
// fields, and where it finds their digits, follows from the shape alone;
// between two lines of one shape only what the digits spell differs, and
// of the rules only whether each mantissa stays below 2^53 depends on that.
//
// MassTable.dat's 3,558 data lines come in a few hundred shapes. The first
// line of a shape is read field by field (FastTableLine.cpp), and the shape
// keeps where that line's digits stood; the next lines of the shape are read
// by one shuffle of their bytes and a few multiply-adds for all eight fields
// at once. AVX-512 only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "ame/AmeLayout.h"
#include "ame/ColumnSets.h"
#include "ame/DigitWords.h"
#include "ame/FieldWindows.h"
#include "ame/InstructionSet.h"
#include "ame/RightJustifiedField.h"
#include "ame/Table.h"

#if NUK_AVX512_READERS
#include <immintrin.h>

namespace nuk::ame::fast {

// MassTable.dat's columns: the 2003 layout's.
inline constexpr const LayoutColumns& kTableColumns = kAme2003Columns;

// The columns of its value fields, all within the first 128.
inline constexpr ColumnSet kTableValueColumns = [] {
    ColumnSet columns;
    for (const ValueField& field : kTableColumns.values) {
        columns = columns | ColumnSet::Range(field.first - 1, field.width);
    }
    return columns;
}();
static_assert(kTableColumns.lineWidth <= 128);

struct alignas(64) LineShape {
    // Columns 0-127: the value fields' bytes, every digit as "0"; blanks
    // elsewhere, and past the line's end.
    std::array<char, 128> text;
    // A byte shuffle of the value fields' windows (FieldWindows.h), the
    // even fields' in the first 64 bytes and the odd ones' in the second,
    // field k in 16-byte lane k / 2: the digits before its point
    // right-aligned in bytes 0-7, those after it in bytes 8-15, left-aligned
    // (the micro-u field's right-aligned: they are a whole number of its
    // last place); -128 (no byte: 0) in the others.
    std::array<std::int8_t, 128> picks;
    // Of the four values, in the order of MassEntry.
    std::array<Flag, 4> flags;
    std::array<std::int8_t, 4> sigmaPlaces;
    std::uint8_t negatives;  // bit k: value field k has a minus sign
    std::uint8_t microDecimals;
};

// The shapes of the lines read so far, found by a hash of where their
// digits and marks stand, in a table of slots with room to spare.
class TableLineShapes {
public:
    // No more shapes are kept than this: a file of ever new shapes (no
    // MassTable.dat) is read field by field, as without them.
    static constexpr std::size_t kMaxShapes = 1024;

    // Room for the shapes of a MassTable.dat without moving them.
    TableLineShapes() { shapes_.reserve(kMaxShapes / 2); }

    std::size_t size() const { return shapes_.size(); }

    // The shape of a line whose bytes (as many as kSetReach from line
    // readable) are sorted into bytes; null when no line of it was added.
    [[gnu::target(NUK_AVX512_TARGET)]] const LineShape* Find(const char* line, std::size_t length,
                                                             const LineBytes& bytes) const {
        const __m512i low = TextOf<0>(line, length, bytes);
        const __m512i high = TextOf<1>(line, length, bytes);
        for (std::size_t slot = SlotOf(bytes);; slot = (slot + 1) % kSlots) {
            const std::uint16_t index = slots_[slot];
            if (index == 0) {
                return nullptr;
            }
            const LineShape& shape = shapes_[index - 1];
            if ((_mm512_cmpneq_epi8_mask(low, _mm512_load_si512(shape.text.data())) |
                 _mm512_cmpneq_epi8_mask(high, _mm512_load_si512(shape.text.data() + 64))) == 0) {
                return &shape;
            }
        }
    }

    // Keeps the shape of a line that is not yet found, once the one-pass
    // reader has read it field by field into fields and entry.
    [[gnu::target(NUK_AVX512_TARGET), gnu::noinline]] void Add(
        const char* line, std::size_t length, const LineBytes& bytes,
        const std::array<FieldRead, kValueCount>& fields, const MassEntry& entry) {
        if (shapes_.size() == kMaxShapes) {
            return;
        }
        LineShape& shape = shapes_.emplace_back();
        _mm512_store_si512(shape.text.data(), TextOf<0>(line, length, bytes));
        _mm512_store_si512(shape.text.data() + 64, TextOf<1>(line, length, bytes));
        shape.picks.fill(-128);
        shape.negatives = 0;
        for (std::size_t k = 0; k < kValueCount; ++k) {
            const FieldRead& read = fields[k];
            shape.negatives |= static_cast<std::uint8_t>(read.negative << k);
            if (read.kind != FieldRead::Kind::Number) {
                continue;
            }
            const ValueField& field = kTableColumns.values[k];
            std::int8_t* const lane = shape.picks.data() + 64 * (k % 2) + 16 * (k / 2);
            // The point's place in the window.
            const std::size_t point = field.first - 1 + read.point - WindowOf(field);
            for (std::size_t i = 0; i < read.integerCount; ++i) {
                lane[8 - read.integerCount + i] =
                    static_cast<std::int8_t>(point - read.integerCount + i);
            }
            const std::size_t decimalsAt = k == kMicroUValue ? 16 - read.decimals : 8;
            for (std::size_t i = 0; i < read.decimals; ++i) {
                lane[decimalsAt + i] = static_cast<std::int8_t>(point + 1 + i);
            }
        }
        const Measured* const values[] = {&entry.massExcess, &entry.bindingPerNucleon,
                                          &entry.betaDecay, &entry.atomicMass};
        for (std::size_t i = 0; i < 4; ++i) {
            shape.flags[i] = values[i]->flag;
            shape.sigmaPlaces[i] = values[i]->sigmaPlaces;
        }
        shape.microDecimals = fields[kMicroUValue].decimals;
        std::size_t slot = SlotOf(bytes);
        while (slots_[slot] != 0) {
            slot = (slot + 1) % kSlots;
        }
        slots_[slot] = static_cast<std::uint16_t>(shapes_.size());
    }

private:
    static constexpr std::size_t kSlots = 4 * kMaxShapes;

    // Half 0 or 1 of a line's shape text.
    template <std::size_t Half>
    [[gnu::target(NUK_AVX512_TARGET)]] static __m512i TextOf(const char* line, std::size_t length,
                                                             const LineBytes& bytes) {
        constexpr std::uint64_t kValues = kTableValueColumns.Word(Half);
        // BZHI keeps every bit for a count of 64 or more.
        const std::uint64_t inLine = _bzhi_u64(
            ~std::uint64_t{0}, static_cast<unsigned>(length > 64 * Half ? length - 64 * Half : 0));
        const __m512i kept =
            _mm512_mask_loadu_epi8(_mm512_set1_epi8(' '), kValues & inLine, line + 64 * Half);
        return _mm512_mask_mov_epi8(kept, bytes.digits.Word(Half) & kValues, _mm512_set1_epi8('0'));
    }

    // Where the digits and the marks of the value fields stand, hashed.
    static std::size_t SlotOf(const LineBytes& bytes) {
        const ColumnSet digits = bytes.digits & kTableValueColumns;
        const ColumnSet marks = (bytes.dots | bytes.hashes | bytes.minus) & kTableValueColumns;
        std::uint64_t hash =
            digits.Word(0) * 0x9E3779B97F4A7C15ULL ^ digits.Word(1) * 0xC2B2AE3D27D4EB4FULL ^
            marks.Word(0) * 0x165667B19E3779F9ULL ^ marks.Word(1) * 0xD6E8FEB86659FD93ULL;
        hash ^= hash >> 32;
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> 52) % kSlots;
    }

    std::vector<LineShape> shapes_;
    std::array<std::uint16_t, kSlots> slots_{};  // index in shapes_ + 1; 0: free
};

// The eight values of a line of shape into entry's four measured values
// (massInteger: the atomic mass's integer, already read): as the one-pass
// reader reads them field by field, to the last bit. False, with entry
// half written, where a mantissa (or the atomic mass in micro-u) reaches
// 2^53, which the field-by-field reader leaves to the careful one.
[[gnu::target(NUK_AVX512_TARGET)]] inline bool ReadValuesByShape(const char* line, int massInteger,
                                                                 const LineShape& shape,
                                                                 MassEntry& entry) {
    // The mantissas: the integer times 10^8 and the decimals (eight
    // places); for the micro-u, the atomic mass in units of its last place.
    constexpr __mmask8 kMicroU = 1u << kMicroUValue;
    const std::size_t decimals = shape.microDecimals;
    const __m512i multipliers = _mm512_mask_set1_epi64(_mm512_set1_epi64(100000000), kMicroU,
                                                       static_cast<long long>(kTenToThe[decimals]));
    constexpr __mmask64 kEveryByte = ~__mmask64{0};  // the picks choose only digits
    __m512i mantissas = MantissasOf(FoursOf(WindowsOf<kTableColumns.values, 0>(line), kEveryByte,
                                            _mm512_load_si512(shape.picks.data())),
                                    FoursOf(WindowsOf<kTableColumns.values, 1>(line), kEveryByte,
                                            _mm512_load_si512(shape.picks.data() + 64)),
                                    multipliers);
    mantissas = _mm512_mask_add_epi64(
        mantissas, kMicroU, mantissas,
        _mm512_set1_epi64(static_cast<long long>(static_cast<std::uint64_t>(massInteger) *
                                                 kTenToThe[6 + decimals])));
    if (_mm512_cmpge_epu64_mask(
            mantissas, _mm512_set1_epi64(static_cast<long long>(kExactMantissaLimit))) != 0) {
        return false;
    }
    // Exact as doubles; one correctly rounded division each.
    const __m512d divisors = _mm512_mask_mov_pd(
        _mm512_set1_pd(1e8), kMicroU, _mm512_set1_pd(static_cast<double>(kTenToThe[decimals])));
    const __m512i magnitudes =
        _mm512_castpd_si512(_mm512_div_pd(_mm512_maskz_cvtepu64_pd(0xFF, mantissas), divisors));
    alignas(64) std::array<double, kValueCount> values;
    _mm512_store_si512(
        values.data(),
        _mm512_mask_xor_epi64(magnitudes, shape.negatives, magnitudes,
                              _mm512_set1_epi64(std::numeric_limits<long long>::min())));
    Measured* const measured[] = {&entry.massExcess, &entry.bindingPerNucleon, &entry.betaDecay,
                                  &entry.atomicMass};
    for (std::size_t i = 0; i < 4; ++i) {
        measured[i]->value = values[2 * i];
        measured[i]->sigma = values[2 * i + 1];
        measured[i]->flag = shape.flags[i];
        measured[i]->sigmaPlaces = shape.sigmaPlaces[i];
    }
    return true;
}

}  // namespace nuk::ame::fast

#else
namespace nuk::ame::fast {
class TableLineShapes {};
}  // namespace nuk::ame::fast
#endif
