#include "nuclide/MassTable.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "format/TextConversions.h"
#include "format/TextHelpers.h"
#include "nuclide/ByteSource.h"
#include "nuclide/LineReader.h"

namespace nuk {

namespace {

// Columns of a data line, 1-based first column and width.
struct Column {
    std::size_t first;
    std::size_t width;
};
constexpr Column kZColumn{10, 5};
constexpr Column kAColumn{15, 5};
constexpr Column kSymbolColumn{21, 3};
constexpr Column kMassExcessColumn{29, 13};
constexpr Column kBindingColumn{53, 11};
constexpr Column kBetaDecayColumn{76, 11};
constexpr Column kMassIntegerColumn{97, 3};
constexpr Column kMicroUColumn{101, 12};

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
    static constexpr std::size_t kKeptWidth = 123;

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

    const MarkedValue excess = ReadMarked(Field(line, kMassExcessColumn));
    set(Slot::MassExcess, excess.number * kPerKilo, excess.flag);

    const MarkedValue binding = ReadMarked(Field(line, kBindingColumn));
    const double perNucleon = binding.number * kPerKilo;
    set(Slot::BindingPerNucleon, perNucleon, binding.flag);
    set(Slot::BindingTotal, static_cast<double>(A) * perNucleon, binding.flag);

    const std::string_view betaText = TrimBlanks(Field(line, kBetaDecayColumn));
    if (betaText == "*") {
        set(Slot::BetaDecay, 0.0, ValueFlag::NotCalculable);
    } else {
        const MarkedValue beta = ReadMarked(betaText);
        set(Slot::BetaDecay, beta.number * kPerKilo, beta.flag);
    }

    const MarkedValue micro = ReadMarked(Field(line, kMicroUColumn));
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
    for (;;) {
        switch (scan.ReadLine(line)) {
            case TableScan::Status::End:
                return LookupFailure{Kind::NotFound};
            case TableScan::Status::Error:
                // A table that never gave a byte cannot be used at all.
                return LookupFailure{scan.hasRead() ? Kind::ReadFailed : Kind::Unusable,
                                     scan.errorNumber()};
            case TableScan::Status::Data:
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
