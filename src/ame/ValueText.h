#pragma once
// The one reading of a number in the AME and NUBASE files, which every
// reader of their lines shares (the table readers, the converter, the
// window's lookup). A number's text is blank, "*" (a value that cannot be
// calculated), or an optional minus sign, digits, an optional point with
// digits after it, and an optional "#" that closes an estimate:
// "-8071.3171", "28670#", "1.8#". The AME value fields (Fortran F fields)
// write "#" in place of the point; NUBASE writes it after the number.

#include <optional>
#include <string>
#include <string_view>

#include "ame/AmeLayout.h"
#include "ame/Table.h"
#include "format/Result.h"

namespace nuk::ame {

// A number's text taken apart. The digits are views into the text, kept as
// written; value is the double nearest to them.
struct FieldValue {
    enum class Kind { Blank, NotCalculable, Number };
    Kind kind = Kind::Blank;
    bool negative = false;
    bool point = false;              // a "." stands after the integer digits
    bool estimated = false;          // "#"
    std::string_view integerDigits;  // at least one digit for a number
    std::string_view decimals;
    double value = 0.0;
};

// The number of a text with no blanks around it ("" is blank), or nothing
// when the text is none of the forms above.
std::optional<FieldValue> ReadValue(std::string_view text);

// A whole text with no blanks around it as an integer: an optional minus
// sign and digits. Nothing for anything else or beyond the range of int.
std::optional<int> ReadInteger(std::string_view text);

// Where a value field's text must stand within the field.
enum class Placement {
    // The AME files: the point (or the "#" in its place) in its fixed
    // column, a "*" just before that column.
    Standard,
    // MassTable.dat: as Standard, or a number reaching the field's last
    // column (the converter right-justifies a value with more decimals
    // than the field's).
    RightJustified,
    // The reaction-energy files: anywhere, blanks around it ("0.0" of
    // 4He's Q(a) ends a column before the decimals of its neighbours).
    Anywhere,
};

// The value of a value field's text (the field's columns of a line; shorter
// where the line ends early), or nothing when its text is no value of an
// F field (a number needs a point or a "#", not both) or does not stand
// where the placement wants it.
std::optional<FieldValue> ReadField(std::string_view fieldText, const ValueField& field,
                                    Placement placement);

// A value field's text kept as copies, for the converter, which rewrites
// the digits into other fields.
struct ValueText {
    using Kind = FieldValue::Kind;
    Kind kind = Kind::Blank;
    bool negative = false;
    std::string integerDigits;  // at least one digit for a number
    char marker = '.';          // '.' or '#'
    std::string decimals;       // always empty after '#'
};

// ReadField's reading of a field's text wherever it stands in the field
// (blanks around it allowed), as copies.
std::optional<ValueText> ParseValueText(std::string_view fieldText);

// A value with its uncertainty, named `name` in messages: a number needs a
// number for its uncertainty that is not negative; "*" leaves it blank (or
// "*"); a blank value is refused (the line is cut short).
Result<Measured, std::string> MeasuredOf(const FieldValue& value, const FieldValue& sigma,
                                         std::string_view name);

}  // namespace nuk::ame
