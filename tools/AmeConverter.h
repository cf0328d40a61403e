#pragma once
// Converter of an AME mass file (the 2003, 2012, 2016 or 2020 edition) into
// MassTable.dat: every data line rewritten in the 2003 layout, every column
// kept (values with their uncertainties, "#" of estimates, "*" of values that
// cannot be calculated), header lines turned into "*" comment lines, CR LF
// line ends and a closing "/end/" line. The layout of the source is told by
// its data lines, not by its header text.

#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ame/AmeLayout.h"
#include "ame/MassLine.h"

namespace nuk::ame {

// A source that cannot be converted; lineNumber is 1-based, 0 when the fault
// is not tied to one line.
class ConversionError : public std::runtime_error {
public:
    ConversionError(std::size_t lineNumber, const std::string& what);
    std::size_t lineNumber() const { return lineNumber_; }

private:
    std::size_t lineNumber_;
};

struct Conversion {
    std::string table;    // the text of MassTable.dat
    Layout layout;        // the layout of the source
    std::string edition;  // e.g. "AME2020", from the header; empty if unnamed
    std::size_t headerLines = 0;
    std::size_t dataLines = 0;
};

// The data line rewritten in the 2003 layout, without line end and trailing
// blanks. Throws ConversionError when it is no data line of the layout or a
// value cannot fit its new field.
std::string ConvertDataLine(std::string_view line, Layout layout, std::size_t lineNumber);

// Converts a whole mass file. sourceName (the file's name) goes into the
// table's first comment line. Throws ConversionError.
Conversion ConvertMassFile(std::istream& source, std::string_view sourceName);

}  // namespace nuk::ame
