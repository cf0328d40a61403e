#pragma once
// One value field of an AME file (a Fortran F field) taken apart: the one
// reading of a field's text that the converter, the table readers and the
// window's checks share.

#include <optional>
#include <string>
#include <string_view>

#include "ame/AmeLayout.h"
#include "ame/Table.h"
#include "format/Result.h"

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

// A value field read in one pass, without copies: what the table readers
// use for every field of every line.
struct FieldValue {
    ValueText::Kind kind = ValueText::Kind::Blank;
    bool negative = false;
    bool estimated = false;          // "#" in place of the decimal point
    std::string_view integerDigits;  // views into the line
    std::string_view decimals;
    double value = 0.0;  // correctly rounded from the digits
};

// The double nearest to [-]integerDigits.decimals (digits only), exactly
// as a correct decimal reading gives it.
double DecimalValue(bool negative, std::string_view integerDigits, std::string_view decimals);

// Where a field's text must stand.
enum class Placement {
    Standard,        // as the AME files place it (HasStandardPlacement)
    RightJustified,  // anywhere, blanks around it (MassTable.dat's fields)
};

// The field's value, or nothing when its text is no value or (Standard) is
// not placed as the AME files place it.
std::optional<FieldValue> ReadField(std::string_view fieldText, const ValueField& field,
                                    Placement placement);

// ReadField(Columns(line, field.first, field.width), field, placement),
// read word by word in place instead of character by character where the
// field FitsFastReading (16 characters at most, the point at most 8 after
// the start, at most 8 decimals; the field 8 or more characters into the
// line): what the table readers use for every field of every line. The
// views of out point into line; false when the field's text is no value
// placed so.
constexpr bool FitsFastReading(const ValueField& field) {
    const std::size_t marker = PointIndex(field);
    return field.width <= 16 && marker >= 1 && marker <= 8 && field.decimals <= 8 &&
           field.first > 8;
}
bool ReadFieldOfLine(std::string_view line, const ValueField& field, Placement placement,
                     FieldValue& out);

// A value with its uncertainty, named `name` in messages: a number needs a
// number for its uncertainty that is not negative; "*" leaves it blank (or
// "*"); a blank value is refused (the line is cut short).
Result<Measured, std::string> MeasuredOf(const FieldValue& value, const FieldValue& sigma,
                                         std::string_view name);

}  // namespace nuk::ame
