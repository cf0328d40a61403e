#pragma once
// The column layouts of the AME files, one definition of each. Mass files
// come in two layouts ("mass.mas03"-style, used by the 2003, 2012 and 2016
// editions, and "mass.mas20"-style of 2020), and so do the reaction-energy
// files (below). Both mass layouts share the identifying columns 1-28 (N-Z, N, Z, A, element,
// origin); the values that follow have wider fields in 2020. MassTable.dat is written in the 2003
// layout, which is the one the program reads.

#include <array>
#include <cstddef>
#include <string_view>

namespace nuk::ame {

enum class Layout { Ame2003, Ame2020 };

// A Fortran F field: 1-based first column, width and number of decimals.
// The decimal point (or the "#" that stands in its place for an estimated
// value) sits `decimals` columns before the field's end.
struct ValueField {
    std::size_t first;
    std::size_t width;
    std::size_t decimals;
    // The field comes right after another number's field, so a value must
    // leave its first column blank to stay readable. (The beta-decay energy
    // follows the two-letter decay code: "B--11907.5551" still reads well,
    // and so keeps the last decimal of 105 AME2020 values.)
    bool followsField;
};

inline constexpr std::size_t kValueCount = 8;

// The 0-based place, in a value field's text, of the decimal point (or of
// the "#" in its place); a "*" of a value that cannot be calculated stands
// just before it.
constexpr std::size_t PointIndex(const ValueField& field) {
    return field.width - field.decimals - 1;
}

struct TextField {
    std::size_t first;
    std::size_t width;
};

// Indices of the values themselves in LayoutColumns::values.
inline constexpr std::size_t kMassExcessValue = 0;
inline constexpr std::size_t kBindingValue = 2;
inline constexpr std::size_t kBetaDecayValue = 4;
inline constexpr std::size_t kMicroUValue = 6;

struct LayoutColumns {
    // Mass excess, binding energy per nucleon, beta-decay energy and the
    // micro-u part of the atomic mass, each followed by its uncertainty
    // (indices kMassExcessValue ... kMicroUValue).
    std::array<ValueField, kValueCount> values;
    TextField decayCode;
    TextField massInteger;
    std::size_t lineWidth;
};

// The greatest mass number of a nuclide in any table, a little beyond the
// heaviest evaluated (A = 295); the greatest Z is that of the last element
// with a symbol (kElementCount, Elements.h).
inline constexpr int kMaxTableA = 300;

// Columns 1-28: a1,i3,i5,i5,i5,1x,a3,a4,1x in both layouts.
inline constexpr std::size_t kIdentityWidth = 28;
inline constexpr TextField kNMinusZ{2, 3};
inline constexpr TextField kN{5, 5};
inline constexpr TextField kZ{10, 5};
inline constexpr TextField kA{15, 5};
inline constexpr TextField kElement{21, 3};

// ...,f13.5,f11.5,f11.3,f9.3,1x,a2,f11.3,f9.3,1x,i3,1x,f12.5,f11.5
inline constexpr LayoutColumns kAme2003Columns{{{{29, 13, 5, false},
                                                 {42, 11, 5, true},
                                                 {53, 11, 3, true},
                                                 {64, 9, 3, true},
                                                 {76, 11, 3, false},
                                                 {87, 9, 3, true},
                                                 {101, 12, 5, false},
                                                 {113, 11, 5, true}}},
                                               {74, 2},
                                               {97, 3},
                                               123};

// ...,f14.6,f12.6,f13.5,1x,f10.5,1x,a2,f13.5,f11.5,1x,i3,1x,f13.6,f12.6
inline constexpr LayoutColumns kAme2020Columns{{{{29, 14, 6, false},
                                                 {43, 12, 6, true},
                                                 {55, 13, 5, true},
                                                 {69, 10, 5, false},
                                                 {82, 13, 5, false},
                                                 {95, 11, 5, true},
                                                 {111, 13, 6, false},
                                                 {124, 12, 6, true}}},
                                               {80, 2},
                                               {107, 3},
                                               135};

constexpr const LayoutColumns& ColumnsOf(Layout layout) {
    return layout == Layout::Ame2003 ? kAme2003Columns : kAme2020Columns;
}

// The columns (1-based) after the identity that lie in none of a layout's
// fields: the blanks between them. Worked out once, at compile time.
struct GapColumns {
    std::array<std::size_t, kAme2020Columns.lineWidth> columns{};
    std::size_t count = 0;
};

constexpr GapColumns GapColumnsOf(const LayoutColumns& layout) {
    std::array<bool, kAme2020Columns.lineWidth + 1> inField{};
    auto mark = [&inField](std::size_t first, std::size_t width) {
        for (std::size_t column = first; column < first + width; ++column) {
            inField[column] = true;
        }
    };
    for (const ValueField& field : layout.values) {
        mark(field.first, field.width);
    }
    mark(layout.decayCode.first, layout.decayCode.width);
    mark(layout.massInteger.first, layout.massInteger.width);
    GapColumns gaps;
    for (std::size_t column = kIdentityWidth + 1; column <= layout.lineWidth; ++column) {
        if (!inField[column]) {
            gaps.columns[gaps.count++] = column;
        }
    }
    return gaps;
}

constexpr std::string_view NameOf(Layout layout) {
    return layout == Layout::Ame2003 ? "AME2003/2012/2016" : "AME2020";
}

// The reaction-energy files ("rct1", "rct2") of every edition: carriage
// control, A, element, Z (a1,i3,1x,a3,i3,1x), then six energies, each
// followed by its uncertainty. 2003, 2012 and 2016 write 6(f10.2,f8.2);
// 2020 writes 6(f12.4,f10.4).
enum class ReactionLayout { Ame2003, Ame2020 };

inline constexpr std::size_t kReactionIdentityWidth = 12;
inline constexpr TextField kReactionA{2, 3};
inline constexpr TextField kReactionElement{6, 3};
inline constexpr TextField kReactionZ{9, 3};
inline constexpr std::size_t kReactionValuesPerFile = 6;

struct ReactionColumns {
    // Energy 1, its uncertainty, energy 2, ... in the order of the file.
    std::array<ValueField, 2 * kReactionValuesPerFile> values;
    std::size_t lineWidth;
};

constexpr ReactionColumns MakeReactionColumns(std::size_t valueWidth, std::size_t sigmaWidth,
                                              std::size_t decimals) {
    ReactionColumns columns{};
    std::size_t first = kReactionIdentityWidth + 1;
    for (std::size_t i = 0; i < kReactionValuesPerFile; ++i) {
        columns.values[2 * i] = {first, valueWidth, decimals, i > 0};
        columns.values[2 * i + 1] = {first + valueWidth, sigmaWidth, decimals, true};
        first += valueWidth + sigmaWidth;
    }
    columns.lineWidth = first - 1;
    return columns;
}

inline constexpr ReactionColumns kReaction2003Columns = MakeReactionColumns(10, 8, 2);
inline constexpr ReactionColumns kReaction2020Columns = MakeReactionColumns(12, 10, 4);
static_assert(kReaction2003Columns.lineWidth == 120 && kReaction2020Columns.lineWidth == 144);

constexpr const ReactionColumns& ColumnsOf(ReactionLayout layout) {
    return layout == ReactionLayout::Ame2003 ? kReaction2003Columns : kReaction2020Columns;
}

constexpr std::string_view NameOf(ReactionLayout layout) {
    return layout == ReactionLayout::Ame2003 ? "AME2003/2012/2016" : "AME2020";
}

}  // namespace nuk::ame
