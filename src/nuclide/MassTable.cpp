#include "nuclide/MassTable.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "ame/AmeLayout.h"
#include "format/TextConversions.h"
#include "format/TextHelpers.h"
#include "nuclide/ByteSource.h"
#include "nuclide/LineReader.h"

namespace nuk {

namespace {

// MassTable.dat is written in the 2003 layout.
constexpr const ame::LayoutColumns& kLayout = ame::kAme2003Columns;

// Columns of a data line, 1-based first column and width.
struct Column {
    std::size_t first;
    std::size_t width;
    constexpr Column(const ame::TextField& field) : first(field.first), width(field.width) {}
    constexpr Column(const ame::ValueField& field) : first(field.first), width(field.width) {}
};
constexpr Column kZColumn = ame::kZ;
constexpr Column kAColumn = ame::kA;
constexpr Column kSymbolColumn = ame::kElement;
constexpr ame::ValueField kMassExcessField = kLayout.values[ame::kMassExcessValue];
constexpr ame::ValueField kBindingField = kLayout.values[ame::kBindingValue];
constexpr ame::ValueField kBetaDecayField = kLayout.values[ame::kBetaDecayValue];
constexpr ame::ValueField kMicroUField = kLayout.values[ame::kMicroUValue];
constexpr Column kMassIntegerColumn = kLayout.massInteger;

constexpr double kPerKilo = 0.001;
constexpr double kPerMicro = 1e-6;

// A line shorter than a field gives it as partial or empty text.
std::string_view Field(std::string_view line, Column column) {
    if (line.size() < column.first) {
        return {};
    }
    return line.substr(column.first - 1, column.width);
}

// Z and A of every line are read on every lookup, so the plain integers
// that the columns hold ("  -12", "  295") are read directly; anything else
// takes the general number reading, which gives a plain integer the same value.
std::optional<std::int16_t> IntegerField(std::string_view line, Column column) {
    const std::string_view field = Field(line, column);
    const char* p = field.data();
    const char* const end = p + field.size();
    while (p != end && *p == ' ') {
        ++p;
    }
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    const char* const digits = p;
    int value = 0;
    while (p != end && static_cast<unsigned>(*p - '0') < 10u && p - digits < 9) {
        value = value * 10 + (*p - '0');
        ++p;
    }
    const bool hasDigits = p != digits;
    while (p != end && *p == ' ') {
        ++p;
    }
    if (p == end && hasDigits) {
        return ToInt16(negative ? -value : value);
    }
    return RoundToInt16(ReadNumber(field));
}

// False when the number reading of the field surely stays within 16 bits:
// at most four digits among blanks and signs.
enum class CharKind : unsigned char { Filler, Digit, Other };
constexpr std::array<CharKind, 256> kCharKinds = [] {
    std::array<CharKind, 256> kinds{};
    kinds.fill(CharKind::Other);
    for (char c = '0'; c <= '9'; ++c) {
        kinds[static_cast<unsigned char>(c)] = CharKind::Digit;
    }
    for (const char c : {' ', '+', '-'}) {
        kinds[static_cast<unsigned char>(c)] = CharKind::Filler;
    }
    return kinds;
}();

// The table's own integer columns ("  118") take a quick test of all their
// characters at once: a blank, then four characters each a digit, a blank or
// one of !"#$%&'() (those stop the number reading), so at most four digits.
bool IsBlankAndFourPlainCharacters(std::string_view field) {
    if (field.size() != 5 || field[0] != ' ') {
        return false;
    }
    std::uint32_t rest = 0;
    std::memcpy(&rest, field.data() + 1, sizeof rest);
    // Per byte: c | 0x10 lies in '0'..'9' exactly for the characters named.
    constexpr std::uint32_t kHigh = 0x80808080U;
    const std::uint32_t offset = (rest | 0x10101010U) ^ 0x30303030U;
    return ((((offset | kHigh) - 0x0A0A0A0AU) | offset) & kHigh) == 0;
}

bool MayLeaveInt16(std::string_view field) {
    if (IsBlankAndFourPlainCharacters(field)) {
        return false;
    }
    int digits = 0;
    for (const char c : field) {
        const CharKind kind = kCharKinds[static_cast<unsigned char>(c)];
        if (kind == CharKind::Other) {
            return true;
        }
        digits += kind == CharKind::Digit ? 1 : 0;
    }
    return digits > 4;
}

// A field of up to five characters as one number, for a quick comparison.
std::uint64_t Packed(std::string_view field) {
    if constexpr (std::endian::native == std::endian::little) {
        if (field.size() == 5) {
            // One load; bytes 0-4 take the characters, byte 5 the size.
            std::uint64_t packed = std::uint64_t{5} << 40;
            std::memcpy(&packed, field.data(), 5);
            return packed;
        }
    }
    std::uint64_t packed = field.size();
    for (const char c : field) {
        packed = (packed << 8) | static_cast<unsigned char>(c);
    }
    return packed;
}

bool StartsWithEndMarker(std::string_view line) {
    constexpr std::string_view kMarker = "/end/";
    if (line.size() < kMarker.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kMarker.size(); ++i) {
        if (AsciiLower(line[i]) != kMarker[i]) {
            return false;
        }
    }
    return true;
}

// The digits from `at` on; returns where they end.
std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    return at;
}

bool OnlyBlanksFrom(std::string_view text, std::size_t at) {
    return text.find_first_not_of(' ', at) == std::string_view::npos;
}

enum class ValueForm { Blank, NotCalculable, Number, Other };

// The forms in which the table's values are written: blank; "*" just before
// the point's column; or an optional minus, digits and "." with further
// digits or "#" in place of the point, either with the point in its column
// or, for a value with more decimals than the field's, right-justified.
ValueForm FormOf(std::string_view text, const ame::ValueField& field) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return ValueForm::Blank;
    }
    if (text.size() != field.width) {
        return ValueForm::Other;
    }
    const std::size_t point = ame::PointIndex(field);
    if (first == point - 1 && text[first] == '*' && OnlyBlanksFrom(text, point)) {
        return ValueForm::NotCalculable;
    }
    const std::size_t digits = first + (text[first] == '-' ? 1 : 0);
    const std::size_t marker = SkipDigits(text, digits);
    if (marker == digits || marker == text.size() || (text[marker] != '.' && text[marker] != '#')) {
        return ValueForm::Other;
    }
    const std::size_t end = text[marker] == '.' ? SkipDigits(text, marker + 1) : marker + 1;
    const bool pointInItsColumn = marker == point && OnlyBlanksFrom(text, end);
    const bool rightJustified = end == text.size();
    return pointInItsColumn || rightJustified ? ValueForm::Number : ValueForm::Other;
}

// The found line holds what the lookup reads in the places the layout gives:
// it reaches the end of the last field read, every value is in one of the
// table's forms, and the atomic mass is a number.
bool FitsTheLayout(std::string_view line) {
    if (line.size() < kMicroUField.first + kMicroUField.width - 1) {
        return false;
    }
    for (const ame::ValueField& field : {kMassExcessField, kBindingField, kBetaDecayField}) {
        if (FormOf(Field(line, field), field) == ValueForm::Other) {
            return false;
        }
    }
    const std::string_view integer = TrimBlanks(Field(line, kMassIntegerColumn));
    return !integer.empty() && SkipDigits(integer, 0) == integer.size() &&
           FormOf(Field(line, kMicroUField), kMicroUField) == ValueForm::Number;
}

// A value field in keV (or micro-u): a trailing "#" marks an estimate.
struct MarkedValue {
    double number = 0.0;
    ValueFlag flag = ValueFlag::Experimental;
};

MarkedValue ReadMarked(std::string_view field) {
    const std::string_view text = TrimBlanks(field);
    if (!text.empty() && text.back() == '#') {
        return {ReadNumber(text.substr(0, text.size() - 1)), ValueFlag::Estimated};
    }
    return {ReadNumber(text), ValueFlag::Experimental};
}

// The table scan: ReadLine's caller, over the bytes of one lookup.
class TableScan {
public:
    enum class Status { Data, End, Error };

    explicit TableScan(ByteSource& source) : file_(source, kKeptWidth) {}

    int errorNumber() const { return file_.errorNumber(); }
    bool hasRead() const { return file_.hasRead(); }
    // 1-based number of the last line read, skipped lines included.
    std::size_t lineNumber() const { return lineNumber_; }

    // The next data line in `line`, or the end of the data (end of file or
    // an end-marker line), or a read error. Every line read, skipped ones
    // included, passes through `line`.
    Status ReadLine(std::string_view& line) {
        for (;;) {
            switch (file_.Next(line)) {
                case LineReader::Status::End:
                    return Status::End;
                case LineReader::Status::Error:
                    return Status::Error;
                case LineReader::Status::Line:
                    ++lineNumber_;
                    if (StartsWithEndMarker(line)) {
                        return Status::End;
                    }
                    if (line.empty() || line.front() == '*') {
                        continue;
                    }
                    return Status::Data;
            }
        }
    }

private:
    // The columns a data line may hold; the reader keeps no more of a line.
    static constexpr std::size_t kKeptWidth = kLayout.lineWidth;

    LineReader file_;
    std::size_t lineNumber_ = 0;
};

}  // namespace

MassTable::MassTable(const std::filesystem::path& folder) : path_(folder / kMassTableFileName) {}

bool ParseNuclideLine(std::string_view line, std::int16_t A, NuclideRecord& record) {
    const auto massInteger = IntegerField(line, kMassIntegerColumn);
    if (!massInteger) {
        return false;
    }
    NuclideRecord filled = record;
    filled.name = std::string(TrimBlanks(Field(line, kSymbolColumn)));
    if (filled.name == "H") {
        switch (A) {
            case 1:
                filled.name = "H(p)";
                break;
            case 2:
                filled.name = "H(d)";
                break;
            case 3:
                filled.name = "H(t)";
                break;
            default:
                break;
        }
    }

    auto set = [&filled](Slot slot, double value, ValueFlag flag) {
        filled.values[static_cast<std::size_t>(slot)] = value;
        filled.flags[static_cast<std::size_t>(slot)] = flag;
    };

    const MarkedValue excess = ReadMarked(Field(line, kMassExcessField));
    set(Slot::MassExcess, excess.number * kPerKilo, excess.flag);

    const MarkedValue binding = ReadMarked(Field(line, kBindingField));
    const double perNucleon = binding.number * kPerKilo;
    set(Slot::BindingPerNucleon, perNucleon, binding.flag);
    set(Slot::BindingTotal, static_cast<double>(A) * perNucleon, binding.flag);

    const std::string_view betaText = TrimBlanks(Field(line, kBetaDecayField));
    if (betaText == "*") {
        set(Slot::BetaDecay, 0.0, ValueFlag::NotCalculable);
    } else {
        const MarkedValue beta = ReadMarked(betaText);
        set(Slot::BetaDecay, beta.number * kPerKilo, beta.flag);
    }

    const MarkedValue micro = ReadMarked(Field(line, kMicroUField));
    const double mass = (micro.number * kPerMicro) + static_cast<double>(*massInteger);
    set(Slot::AtomicMass, mass, micro.flag);
    set(Slot::AtomicMassEnergy, mass * kMevPerU, micro.flag);

    record = std::move(filled);
    return true;
}

LookupResult MassTable::LookUp(std::int16_t A, std::int16_t Z) const {
    if (A < 1 || A > kMaxTableA || Z < 0 || Z > kMaxTableZ) {
        return LookupFailure{LookupFailure::Kind::NotFound};
    }
    FileSource file;
    if (const int error = file.Open(path_); error != 0) {
        return LookupFailure{
            error == ENOENT ? LookupFailure::Kind::Missing : LookupFailure::Kind::Unusable, error};
    }
    return ScanTable(file, A, Z);
}

LookupResult ScanTable(ByteSource& table, std::int16_t A, std::int16_t Z) {
    using Kind = LookupFailure::Kind;
    TableScan scan(table);
    std::string_view line;
    // Lines come in runs of one A, so its text is read once a run.
    std::uint64_t aText = 0;
    std::optional<std::int16_t> lineA;
    bool anyData = false;
    for (;;) {
        switch (scan.ReadLine(line)) {
            case TableScan::Status::End:
                return LookupFailure{anyData ? Kind::NotFound : Kind::NoData};
            case TableScan::Status::Error:
                // A table that never gave a byte cannot be used at all.
                return LookupFailure{scan.hasRead() ? Kind::ReadFailed : Kind::Unusable,
                                     scan.errorNumber()};
            case TableScan::Status::Data:
                anyData = true;
                break;
        }
        if (const std::uint64_t text = Packed(Field(line, kAColumn)); text != aText || !lineA) {
            aText = text;
            lineA = IntegerField(line, kAColumn);
        }
        // Z is read only for the lines of the sought A; on any other line it
        // only matters whether it could be out of range.
        const bool zMayOverflow = MayLeaveInt16(Field(line, kZColumn));
        const auto lineZ = (zMayOverflow || (lineA && *lineA == A))
                               ? IntegerField(line, kZColumn)
                               : std::optional<std::int16_t>(0);
        if (!lineZ || !lineA) {
            return LookupFailure{Kind::OutOfRange, ERANGE, scan.lineNumber()};
        }
        if (*lineA > A) {
            return LookupFailure{Kind::NotFound};
        }
        if (*lineA != A || *lineZ != Z) {
            continue;
        }
        if (!FitsTheLayout(line)) {
            return LookupFailure{Kind::Damaged, 0, scan.lineNumber()};
        }
        NuclideRecord record;
        record.Z = Z;
        record.A = A;
        if (!ParseNuclideLine(line, A, record)) {
            return LookupFailure{Kind::OutOfRange, ERANGE, scan.lineNumber()};
        }
        return record;
    }
}

}  // namespace nuk
