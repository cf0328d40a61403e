#include "nuclide/MassTable.h"

#include <cerrno>
#include <optional>
#include <string>

#include "ame/AmeLayout.h"
#include "ame/Elements.h"
#include "ame/MassLine.h"
#include "format/TextHelpers.h"
#include "nuclide/ByteSource.h"
#include "nuclide/LineReader.h"

namespace nuk {

namespace {

// MassTable.dat is written in the 2003 layout.
constexpr const ame::LayoutColumns& kLayout = ame::kAme2003Columns;

constexpr double kPerKilo = 0.001;
constexpr double kPerMicro = 1e-6;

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

ValueFlag FlagOf(const ame::FieldValue& value) {
    if (value.kind == ame::FieldValue::Kind::NotCalculable) {
        return ValueFlag::NotCalculable;
    }
    return value.estimated ? ValueFlag::Estimated : ValueFlag::Experimental;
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

// A positive A as the table writes it, right-justified in its columns (no
// 16-bit number is wider); empty for any other A, for which every line is
// read.
std::string AColumnsOf(std::int16_t A) {
    if (A < 1) {
        return {};
    }
    std::string text = std::to_string(A);
    text.insert(0, ame::kA.width - text.size(), ' ');
    return text;
}

}  // namespace

MassTable::MassTable(const std::filesystem::path& folder) : path_(folder / kMassTableFileName) {}

bool ParseNuclideLine(std::string_view line, std::int16_t A, NuclideRecord& record) {
    // The line is read as nuk reads the table: a line it would refuse is
    // refused here too.
    const auto fields =
        ame::ReadMassFields(line, ame::Layout::Ame2003, ame::Placement::RightJustified);
    if (!fields || !ame::MassEntryOf(*fields)) {
        return false;
    }
    NuclideRecord filled = record;
    filled.name = std::string(fields->element);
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

    const ame::FieldValue& excess = fields->values[ame::kMassExcessValue];
    set(Slot::MassExcess, excess.value * kPerKilo, FlagOf(excess));

    const ame::FieldValue& binding = fields->values[ame::kBindingValue];
    const double perNucleon = binding.value * kPerKilo;
    set(Slot::BindingPerNucleon, perNucleon, FlagOf(binding));
    set(Slot::BindingTotal, static_cast<double>(A) * perNucleon, FlagOf(binding));

    const ame::FieldValue& beta = fields->values[ame::kBetaDecayValue];
    set(Slot::BetaDecay, beta.value * kPerKilo, FlagOf(beta));

    const ame::FieldValue& micro = fields->values[ame::kMicroUValue];
    const double mass = (micro.value * kPerMicro) + static_cast<double>(fields->massInteger);
    set(Slot::AtomicMass, mass, FlagOf(micro));
    set(Slot::AtomicMassEnergy, mass * kMevPerU, FlagOf(micro));

    record = std::move(filled);
    return true;
}

LookupResult MassTable::LookUp(std::int16_t A, std::int16_t Z) const {
    if (A < 1 || A > ame::kMaxTableA || Z < 0 || Z > ame::kElementCount) {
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
    // Where a line's A columns hold a smaller text than the wanted A's, the
    // line holds a smaller A or no number there at all (a blank or a minus
    // sign sorts before every digit): a line passed over either way, without
    // reading a number, unless its Z columns are filled with digits, which
    // may be beyond 16 bits (A columns that are, are no smaller text).
    const std::string wantedA = AColumnsOf(A);
    // Whether a line in the table's layout was met: a file with none (some
    // other file under the table's name) is no table at all.
    bool inLayout = false;
    // A line of greater A was met: the nucleus is not in the table.
    bool passed = false;
    for (;;) {
        switch (scan.ReadLine(line)) {
            case TableScan::Status::End:
                return LookupFailure{inLayout ? Kind::NotFound : Kind::NoData};
            case TableScan::Status::Error:
                // A table that never gave a byte cannot be used at all.
                return LookupFailure{scan.hasRead() ? Kind::ReadFailed : Kind::Unusable,
                                     scan.errorNumber()};
            case TableScan::Status::Data:
                break;
        }
        inLayout = inLayout || ame::IsTableLine(line);
        if (passed) {
            if (inLayout) {
                return LookupFailure{Kind::NotFound};
            }
            continue;
        }
        if (const std::string_view aText = ame::Columns(line, ame::kA);
            aText.size() == wantedA.size() && aText < wantedA &&
            !IsAsciiDigit(line[ame::kZ.first - 1])) {
            continue;
        }
        // A line that names no nuclide in these columns is no line of the
        // table; only the found line is checked in full.
        const auto lineA = ame::IntegerColumns(line, ame::kA);
        const auto lineZ = ame::IntegerColumns(line, ame::kZ);
        if (!lineA || !lineZ) {
            continue;
        }
        if (!ToInt16(*lineA) || !ToInt16(*lineZ)) {
            return LookupFailure{Kind::OutOfRange, ERANGE, scan.lineNumber()};
        }
        if (*lineA > A) {
            passed = true;
            if (inLayout) {
                return LookupFailure{Kind::NotFound};
            }
            continue;
        }
        if (*lineA != A || *lineZ != Z) {
            continue;
        }
        NuclideRecord record;
        record.Z = Z;
        record.A = A;
        if (!ParseNuclideLine(line, A, record)) {
            return LookupFailure{Kind::Damaged, 0, scan.lineNumber()};
        }
        return record;
    }
}

}  // namespace nuk
