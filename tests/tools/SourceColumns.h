#pragma once
// The test's own reading of the AME columns (kept apart from the converter's
// tables, so that a wrong column there cannot hide itself): the numbers of a
// source line and of a converted line, for comparing them.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "nuclide/MassTable.h"

namespace nuk::ame::test {

struct Span {
    std::size_t first;
    std::size_t last;
};

// mass excess, its uncertainty, binding energy/A, its uncertainty,
// beta-decay energy, its uncertainty, atomic mass micro-u, its uncertainty;
// then the integer part of the atomic mass.
using ValueSpans = std::array<Span, 9>;
inline constexpr ValueSpans k2003Spans{
    {{29, 41}, {42, 52}, {53, 63}, {64, 72}, {76, 86}, {87, 95}, {101, 112}, {113, 123}, {97, 99}}};
inline constexpr ValueSpans k2020Spans{{{29, 42},
                                        {43, 54},
                                        {55, 67},
                                        {69, 78},
                                        {82, 94},
                                        {95, 105},
                                        {111, 123},
                                        {124, 135},
                                        {107, 109}}};

struct ColumnValue {
    std::string text;  // trimmed
    double number = 0;
    bool estimated = false;
};

inline ColumnValue ColumnAt(std::string_view line, Span span) {
    std::string text(line.size() >= span.first
                         ? line.substr(span.first - 1, span.last - span.first + 1)
                         : std::string_view{});
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    ColumnValue value;
    value.text = text;
    value.estimated = !text.empty() && text.back() == '#';
    value.number = std::strtod(text.c_str(), nullptr);
    return value;
}

// Every column of the converted line holds the number of the source line,
// within half a unit of the last of the (at least five) decimals kept.
inline void ExpectSameColumns(std::string_view source, const ValueSpans& sourceSpans,
                              std::string_view converted) {
    for (std::size_t i = 0; i < sourceSpans.size(); ++i) {
        const ColumnValue from = ColumnAt(source, sourceSpans[i]);
        const ColumnValue to = ColumnAt(converted, k2003Spans[i]);
        EXPECT_NEAR(to.number, from.number, 0.5e-5 + 1e-12 * std::abs(from.number))
            << "column " << i << " of\n"
            << source << "\n"
            << converted;
        EXPECT_EQ(to.estimated, from.estimated) << source;
        EXPECT_EQ(to.text == "*", from.text == "*") << source;
        EXPECT_EQ(to.text.empty(), from.text.empty()) << source;
    }
    EXPECT_EQ(converted.substr(0, 28), source.substr(0, 28));
}

// The record that the program's reader makes of the converted line holds the
// source line's values.
inline void ExpectSameRecord(const NuclideRecord& record, std::string_view source,
                             const ValueSpans& spans) {
    const ColumnValue excess = ColumnAt(source, spans[0]);
    const ColumnValue binding = ColumnAt(source, spans[2]);
    const ColumnValue beta = ColumnAt(source, spans[4]);
    const ColumnValue micro = ColumnAt(source, spans[6]);
    const ColumnValue integer = ColumnAt(source, spans[8]);
    auto flag = [](const ColumnValue& value) {
        return value.estimated ? ValueFlag::Estimated : ValueFlag::Experimental;
    };
    EXPECT_NEAR(record.values[0], excess.number * 0.001, 0.5e-8) << source;
    EXPECT_NEAR(record.values[1], binding.number * 0.001, 0.5e-8) << source;
    EXPECT_NEAR(record.values[3], beta.number * 0.001, 0.5e-8) << source;
    EXPECT_NEAR(record.values[4], integer.number + micro.number * 1e-6, 0.5e-11) << source;
    EXPECT_EQ(record.flags[0], flag(excess)) << source;
    EXPECT_EQ(record.flags[1], flag(binding)) << source;
    EXPECT_EQ(record.flags[3], beta.text == "*" ? ValueFlag::NotCalculable : flag(beta)) << source;
    EXPECT_EQ(record.flags[4], flag(micro)) << source;
}

}  // namespace nuk::ame::test
