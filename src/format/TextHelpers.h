#pragma once
// The small text helpers that every layer shares, so that a field is trimmed,
// lower-cased and range-checked the same way wherever it is read.
//
// A blank is the space character alone. A tab or a line break is part of the
// text wherever a text is trimmed; only the number reading (ReadNumber) skips
// them, anywhere in the text.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace nuk {

// The text without the blanks at both ends: "  C " -> "C"; "\tC" stays.
// Inline: the table readers trim every field of every line.
inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// 0..9 alone, whatever the locale.
constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// A..Z to a..z; every other byte, UTF-8 sequences included, stays.
constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string AsciiLower(std::string_view text);

// The value as a 16-bit signed integer; nothing outside -32768..32767.
constexpr std::optional<std::int16_t> ToInt16(long long value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

}  // namespace nuk
