#pragma once
// Reading one value of an AME mass file and writing it into a field of
// another width without losing any of its digits but trailing decimals.

#include <optional>
#include <string>
#include <string_view>

#include "ame/AmeLayout.h"

namespace nuk::ame {

// A value field's text, taken apart. "#" in place of the decimal point marks
// an estimated value; "*" alone a value that cannot be calculated.
struct ValueText {
    enum class Kind { Blank, NotCalculable, Number };
    Kind kind = Kind::Blank;
    bool negative = false;
    std::string integerDigits;  // at least one digit for a number
    char marker = '.';          // '.' or '#'
    std::string decimals;       // always empty after '#'
};

// The value of a field's text (blanks around it allowed), or nothing when the
// text is none of blank, "*", or [-]digits followed by "." and digits or by
// "#".
std::optional<ValueText> ParseValueText(std::string_view fieldText);

// True when the field's text is a value placed as the AME files place it:
// the decimal point (or "#") in its fixed column, a "*" just before it.
bool HasStandardPlacement(std::string_view fieldText, const ValueField& field);

// The value as the text of the field, exactly field.width characters. A
// value whose decimals fit goes where the AME files put it, keeping any
// leading zeros of its integer part when they fit too; otherwise leading
// zeros go first and then trailing decimals, rounded half away from zero.
// Nothing when even its integer digits and marker cannot fit.
std::optional<std::string> FitValue(const ValueText& value, const ValueField& field);

}  // namespace nuk::ame
