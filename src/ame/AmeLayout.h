#pragma once
// The two column layouts of the AME mass files ("mass.mas03"-style, used by
// the 2003, 2012 and 2016 editions, and "mass.mas20"-style of 2020). Both
// share the identifying columns 1-28 (N-Z, N, Z, A, element, origin); the
// values that follow have wider fields in 2020. MassTable.dat is written in
// the 2003 layout, which is the one the program reads.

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

constexpr std::string_view NameOf(Layout layout) {
    return layout == Layout::Ame2003 ? "AME2003/2012/2016" : "AME2020";
}

}  // namespace nuk::ame
