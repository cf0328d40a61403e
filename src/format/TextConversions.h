#pragma once
// The conversions between the texts of the entry fields (and the columns of
// the mass table) and numbers. "." is the decimal mark whatever the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nuk {

// Reads a number from the start of the text: blanks, tabs and line feeds are
// ignored anywhere; an optional sign, digits with an optional "." and an
// optional exponent (E, e, D or d, an optional sign and digits; a mark
// without digits after it is not part of the number); reading stops at the
// first character that cannot continue the number. A text without a leading number reads as 0
// ("12C" reads as 12). Magnitudes beyond the double range read as +-infinity.
double ReadNumber(std::string_view text);

// Rounds to the nearest 16-bit integer, an exact half to the even neighbour
// (2.5 -> 2, 3.5 -> 4). Out of -32768..32767 (or NaN): no value.
std::optional<std::int16_t> RoundToInt16(double value);

// True when the whole text, blanks (spaces) around it aside, is one decimal
// number ("12", " 1.5 ", "-3e2", ".5"), with the same syntax as ReadNumber;
// "12C", "", ".", "1 2", "1,000" and "\t5" are not.
bool IsNumeric(std::string_view text);

// " 12", " 0", "-5": one blank stands where a minus sign would.
std::string SignedText(int value);

// "12", "0", "-5": no blank.
std::string PlainIntText(int value);

}  // namespace nuk
