/*
 * Loads a NUBASE text table into a Nubase, with one NuclearState per state line in file order, and
 * indexes each nuclide's states as a run of consecutive positions. LoadNubaseText skips blank and
 * "#" lines and parses every other line in place at the end of states_ through ReadStateLine. It
 * then calls IndexLast, which refuses a repeated state letter or a nuclide whose lines are not
 * together. Nuclides that arrive in ascending key order go into the sorted vector ordered_, found
 * by binary search; any others go into the map unordered_, which RangeOf tries second. One faulty
 * line drops the whole table.
 */
#include "ame/Nubase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "ame/Elements.h"
#include "ame/MassLine.h"
#include "ame/NubaseLayout.h"
#include "ame/TextFile.h"
#include "ame/ValueText.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

// Marks a half-life, branching or uncertainty that has no number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The columns of a field, shorter (or empty) where the line ends before,
// without the blanks around them. Inline: a line has fourteen fields.
inline std::string_view Field(std::string_view line, const TextField& field) {
    if (line.size() < field.first) {
        return {};
    }
    return TrimBlanks(line.substr(field.first - 1, field.width));
}

// A number as NUBASE writes it: "24620", "17592.10", "28670#", "1.8#".
std::optional<FieldValue> ReadNumber(std::string_view text) {
    const auto number = ReadValue(text);
    // Any reading of another kind than a plain number is refused.
    if (!number || number->kind != FieldValue::Kind::Number) {
        return std::nullopt;
    }
    return number;
}

// A value and its uncertainty into measured (both blank: no value), or
// what is wrong with them.
std::optional<std::string> ReadMeasured(std::string_view line, const TextField& valueField,
                                        const TextField& sigmaField, std::string_view name,
                                        Measured& measured) {
    const std::string_view valueText = Field(line, valueField);
    const std::string_view sigmaText = Field(line, sigmaField);
    // Reset first, so a blank pair, and a pair that fails, leave a default Measured.
    measured = Measured{};
    // Only a pair that is blank in both fields counts as no value.
    if (valueText.empty() && sigmaText.empty()) {
        return std::nullopt;
    }
    const auto value = ReadNumber(valueText);
    const auto sigma = ReadNumber(sigmaText);
    // A negative uncertainty is refused, just like unreadable text.
    if (!value || !sigma || sigma->value < 0) {
        return "The " + std::string(name) + " \"" + std::string(valueText) + "\" \"" +
               std::string(sigmaText) + "\" is no value with its uncertainty.";
    }
    measured.value = value->value;
    measured.sigma = sigma->value;
    // The "#" of an estimate is taken from the value, not from the uncertainty.
    measured.flag = value->estimated ? Flag::Estimated : Flag::Experimental;
    return std::nullopt;
}

// NUBASE's year is 365.2422 days.
constexpr double kYear = 365.2422 * 86400.0;

std::optional<double> SecondsPer(std::string_view unit) {
    struct Unit {
        std::string_view name;
        double seconds;
    };
    static constexpr std::array<Unit, 21> kUnits = {{
        {"ys", 1e-24},        {"zs", 1e-21},        {"as", 1e-18},        {"fs", 1e-15},
        {"ps", 1e-12},        {"ns", 1e-9},         {"us", 1e-6},         {"ms", 1e-3},
        {"s", 1.0},           {"m", 60.0},          {"h", 3600.0},        {"d", 86400.0},
        {"y", kYear},         {"ky", 1e3 * kYear},  {"My", 1e6 * kYear},  {"Gy", 1e9 * kYear},
        {"Ty", 1e12 * kYear}, {"Py", 1e15 * kYear}, {"Ey", 1e18 * kYear}, {"Zy", 1e21 * kYear},
        {"Yy", 1e24 * kYear},
    }};
    for (const Unit& known : kUnits) {
        // Units have one or two letters: compared in place.
        if (known.name.size() == unit.size() && known.name[0] == unit[0] &&
            (unit.size() == 1 || known.name[1] == unit[1])) {
            return known.seconds;
        }
    }
    return std::nullopt;
}

// The half-life text and its value in seconds. A limit ("<85 ms", ">45 Py")
// or an approximation ("~1 s") counts as its number.
Result<bool, std::string> ReadHalfLife(std::string_view line, NuclearState& state) {
    const std::string_view value = Field(line, kNubaseHalfLife);
    const std::string_view unit = Field(line, kNubaseHalfLifeUnit);
    // The text keeps its relation sign and gets the unit after a blank: "<85" and "ms" give "<85
    // ms".
    state.halfLife.assign(value);
    state.halfLifeSigma.assign(Field(line, kNubaseHalfLifeSigma));
    if (!unit.empty()) {
        state.halfLife += ' ';
        state.halfLife += unit;
    }
    // A blank value or "p-unst" has no seconds; only a unit standing alone is an error.
    if (value.empty() || value == "p-unst") {
        state.halfLifeSeconds = kNaN;
        return unit.empty() ? Result<bool, std::string>(true)
                            : Result<bool, std::string>("A half-life unit without a value.");
    }
    if (value == "stbl") {
        state.halfLifeSeconds = std::numeric_limits<double>::infinity();
        return true;
    }
    std::string_view number = value;
    // Leading relation signs are dropped, so ">45" with "Py" gives 45 × 1e15 × kYear seconds.
    while (!number.empty() && (number.front() == '<' || number.front() == '>' ||
                               number.front() == '~' || number.front() == '=')) {
        number.remove_prefix(1);
    }
    const auto parsed = ReadNumber(number);
    // A number with a blank unit fails here, because SecondsPer finds no unit.
    const auto seconds = SecondsPer(unit);
    if (!parsed || !seconds) {
        return "The half-life \"" + state.halfLife + "\" is no number with a known unit.";
    }
    // "85" with "ms" gives 0.085 s.
    state.halfLifeSeconds = parsed->value * *seconds;
    return true;
}

bool IsRelation(char c) {
    return c == '=' || c == '~' || c == '<' || c == '>' || c == '?';
}

// The mode that opens a decay entry: "B-" of "B-=82.7 3".
std::string_view ModeOf(std::string_view entry) {
    std::size_t i = 0;
    // The mode ends at the first blank or relation sign: "B+ ?" gives "B+", and
    // "IT=100[gs=0,m=100]" gives "IT".
    while (i < entry.size() && entry[i] != ' ' && !IsRelation(entry[i])) {
        ++i;
    }
    return entry.substr(0, i);
}

// A percentage as std::from_chars reads it: "90.57", "2.2e-10".
std::optional<double> PercentOf(std::string_view text) {
    double percent = 0.0;
    // Only a leading number is read and the rest is ignored, so "100#" gives 100 and "83.4 13.2"
    // gives 83.4.
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    return percent;
}

// The length of the text's first word, which ends at a blank, a "#", a "["
// or the text's end.
std::size_t WordLength(std::string_view text) {
    const std::size_t end = text.find_first_of(" #[");
    return end == std::string_view::npos ? text.size() : end;
}

}  // namespace

// One unit of the last digit written: 1e-2 for "90.57", 1e-11 for "2.2e-10".
double LastDigitUnit(std::string_view number) {
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t point = mantissa.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    int exponent = 0;
    if (exponentAt != std::string_view::npos) {
        const std::string_view digits = number.substr(exponentAt + 1);
        // Skips a "+", which std::from_chars does not accept for an int; an exponent that does not
        // read stays 0.
        const char* first = digits.data() + (digits.starts_with('+') ? 1 : 0);
        std::from_chars(first, digits.data() + digits.size(), exponent);
    }
    // "2.2e-10" has one decimal and exponent -10, so 10 to the -11.
    return std::pow(10.0, exponent - decimals);
}

namespace {

// The branching as written after its relation, "90.57 8", "2.2e-10 3",
// "83.4 13.2", "0.13 +18-8", "100#": the number, "#", its uncertainty.
void ReadWrittenBranching(std::string_view text, DecayMode& decay) {
    // The number ends at a blank, "#" or "[", so "100#" keeps "100" and marks the branching as
    // estimated.
    const std::size_t numberLength = WordLength(text);
    decay.percentText.assign(text.substr(0, numberLength));
    text.remove_prefix(numberLength);
    if (text.starts_with('#')) {
        decay.estimated = true;
        text.remove_prefix(1);
    }
    text = TrimBlanks(text);
    // A text such as "[gs=0,m=100]" or nothing at all gives no uncertainty, and sigma stays NaN as
    // ReadDecay set it.
    if (text.empty() || !(IsAsciiDigit(text.front()) || text.front() == '+')) {
        return;
    }
    decay.sigmaText.assign(text.substr(0, WordLength(text)));
    if (decay.sigmaText.front() == '+') {
        return;  // asymmetric: as written only
    }
    const auto sigma = PercentOf(decay.sigmaText);
    if (!sigma) {
        return;
    }
    // An uncertainty with a point is itself in percent ("83.4 13.2" gives 13.2). Without a point
    // it counts units of the value's last digit: "90.57 8" gives 0.08, and "2.2e-10 3" gives
    // 3e-11.
    decay.sigma = decay.sigmaText.find('.') != std::string::npos
                      ? *sigma
                      : *sigma * LastDigitUnit(decay.percentText);
}

// "B-=82.7 3", "A~0.3", "B+ ?", "SF<7e-6 3", "IT=100[gs=0,m=100]".
void ReadDecay(std::string_view entry, std::string_view mode, DecayMode& decay) {
    decay.text.assign(entry);
    decay.mode.assign(mode);
    // After the mode, blanks are skipped and a run of relation signs and blanks is collected,
    // keeping only the signs: "B+ ?" gives "?", "B-=82.7 3" gives "=".
    std::size_t i = mode.size();
    while (i < entry.size() && entry[i] == ' ') {
        ++i;
    }
    const std::size_t relationFrom = i;
    while (i < entry.size() && (IsRelation(entry[i]) || entry[i] == ' ')) {
        ++i;
    }
    for (const char c : entry.substr(relationFrom, i - relationFrom)) {
        if (c != ' ') {
            decay.relation += c;
        }
    }
    // "=<0.13", "=~100": the "=" adds nothing to the other relation.
    if (decay.relation.size() > 1 && decay.relation.front() == '=' && decay.relation[1] != '?') {
        decay.relation.erase(0, 1);
    }
    decay.percent = kNaN;
    decay.sigma = kNaN;
    // After a "-" or "+", or with no number at all, the percentage stays NaN.
    if (i < entry.size() && entry[i] != '-' && entry[i] != '+') {
        if (const auto percent = PercentOf(entry.substr(i))) {
            decay.percent = *percent;
            ReadWrittenBranching(entry.substr(i), decay);
        }
    }
}

void ReadDecays(std::string_view text, NuclearState& state) {
    // At most one entry more than the semicolons between them.
    const auto entries = static_cast<std::size_t>(std::ranges::count(text, ';')) + 1;
    while (!text.empty()) {
        const auto end = text.find(';');
        const std::string_view entry = TrimBlanks(text.substr(0, end));
        // After the last entry the text becomes empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // An empty entry, as between ";;", is skipped.
        if (entry.empty()) {
            continue;
        }
        // Each read in its place; the last "IS" of a line is its abundance.
        const std::string_view mode = ModeOf(entry);
        if (mode == "IS") {
            ReadDecay(entry, mode, state.abundance.emplace());
            continue;
        }
        if (state.decays.empty()) {
            // One allocation for the decays of a state.
            state.decays.reserve(entries);
        }
        ReadDecay(entry, mode, state.decays.emplace_back());
    }
}

// The state letters a line may carry; a blank means none.
constexpr std::string_view kIsomerLetters = "mnpqrijx";

// Reads the line into state (a new one), or says what is wrong with it.
std::optional<std::string> ReadStateLine(std::string_view line, NuclearState& state) {
    const auto A = IntegerColumns(line, kNubaseA);
    const auto Z = IntegerColumns(line, kNubaseZ);
    // The A and Z fields must read as integers, the line must reach the minimum length, column 4
    // must be blank, and the state index must be a digit.
    if (line.size() < kNubaseMinimumLine || !A || !Z || line[3] != ' ' ||
        !IsAsciiDigit(line[kNubaseStateIndex.first - 1])) {
        return std::string("This line holds no state: A, Z and i are not in columns 1-8.");
    }
    state.A = *A;
    state.Z = *Z;
    // Besides the table's limits, Z may not exceed A.
    if (state.A < 1 || state.A > kMaxTableA || state.Z < 0 || state.Z > state.A ||
        state.Z > kElementCount) {
        return "A = " + std::to_string(state.A) + ", Z = " + std::to_string(state.Z) +
               " is no nuclide.";
    }
    const std::string_view name = Field(line, kNubaseName);
    // A's digits and the symbol, spelled in place: "180Ta".
    std::array<char, 16> spelled{};
    const char* const digitsEnd =
        std::to_chars(spelled.data(), spelled.data() + spelled.size(), state.A).ptr;
    const std::string_view symbol = state.Z == 0 ? "n" : ElementSymbol(state.Z);
    const auto digitCount = static_cast<std::size_t>(digitsEnd - spelled.data());
    std::copy(symbol.begin(), symbol.end(),
              spelled.begin() + static_cast<std::ptrdiff_t>(digitCount));
    if (name != std::string_view(spelled.data(), digitCount + symbol.size())) {
        return "The name \"" + std::string(name) +
               "\" is not that of A = " + std::to_string(state.A) +
               ", Z = " + std::to_string(state.Z) + ".";
    }
    state.name = name;
    const std::string_view letter = Columns(line, kNubaseIsomer);
    // A line that is blank or cut short at the letter column counts as having no letter.
    state.isomer = letter.empty() ? ' ' : letter.front();
    if (state.isomer != ' ' && kIsomerLetters.find(state.isomer) == std::string_view::npos) {
        return "\"" + std::string(1, state.isomer) + "\" is no state letter.";
    }
    if (line[kNubaseStateIndex.first - 1] == '0' && state.isomer != ' ') {
        return std::string("A ground state (i = 0) with a state letter.");
    }
    const bool groundState = line[kNubaseStateIndex.first - 1] == '0';
    // Ground states and other states must each reach their own minimum length.
    const std::size_t needed = groundState ? kNubaseGroundStateLine : kNubaseStateLine;
    if (line.size() < needed) {
        return "The line ends at column " + std::to_string(line.size()) + ", before column " +
               std::to_string(needed) + ", which every line of " +
               (groundState ? "a ground state" : "a state") + " reaches: it is cut short.";
    }

    if (auto error =
            ReadMeasured(line, kNubaseMass, kNubaseMassSigma, "mass excess", state.massExcess)) {
        return error;
    }
    // A "non-exist" state leaves its excitation at the default.
    if (Field(line, kNubaseExcitation) == "non-exist") {
        state.nonExistent = true;
    } else {
        if (auto error = ReadMeasured(line, kNubaseExcitation, kNubaseExcitationSigma,
                                      "excitation energy", state.excitation)) {
            return error;
        }
        // The excitation text is kept as written only for lettered states.
        if (state.isomer != ' ') {
            state.excitationText.assign(Field(line, kNubaseExcitation));
            state.excitationSigmaText.assign(Field(line, kNubaseExcitationSigma));
        }
        // A state without a letter whose excitation is blank gets 0 ± 0, experimental.
        if (state.isomer == ' ' && !state.excitation.known()) {
            state.excitation = {0.0, 0.0, Flag::Experimental};
        }
    }
    auto halfLife = ReadHalfLife(line, state);
    if (!halfLife) {
        return halfLife.error();
    }
    state.spinParity.assign(Field(line, kNubaseSpinParity));
    ReadDecays(Field(line, kNubaseDecays), state);
    return std::nullopt;
}

}  // namespace

// ordered_ stays sorted by key, since IndexLast appends to it only a key above its last. A key no
// greater than that last one therefore has a valid lower_bound; one that is not found there may
// still be in the map.
const Nubase::Range* Nubase::RangeOf(long key) const {
    // Within the ordered nuclides, or beyond the last of them.
    if (!ordered_.empty() && key <= ordered_.back().key) {
        const auto found = std::ranges::lower_bound(ordered_, key, {}, &Nuclide::key);
        if (found->key == key) {
            return &found->range;
        }
    }
    if (unordered_.empty()) {
        return nullptr;
    }
    const auto found = unordered_.find(key);
    return found == unordered_.end() ? nullptr : &found->second;
}

Nubase::Range* Nubase::RangeOf(long key) {
    // Runs the const lookup and gives back a writable pointer to the same range.
    return const_cast<Range*>(std::as_const(*this).RangeOf(key));
}

std::span<const NuclearState> Nubase::StatesOf(int Z, int A) const {
    const Range* const range = RangeOf(Key(Z, A));
    if (range == nullptr) {
        return {};
    }
    // The range's positions are consecutive, because IndexLast extends a range only when the state
    // just before belongs to the same nuclide.
    return std::span<const NuclearState>(states_).subspan(range->first, range->count);
}

const NuclearState* Nubase::Find(int Z, int A, char isomer) const {
    // Returns the first state with the letter; a blank letter finds the state that has none.
    for (const NuclearState& state : StatesOf(Z, A)) {
        if (state.isomer == isomer) {
            return &state;
        }
    }
    return nullptr;
}

bool Nubase::Add(NuclearState state) {
    // The state is pushed before indexing, because IndexLast judges the last element; on refusal
    // it is removed, so states_ and the index stay in step.
    states_.push_back(std::move(state));
    if (!IndexLast()) {
        states_.pop_back();
        return false;
    }
    return true;
}

bool Nubase::IndexLast() {
    // Needs states_ to be non-empty, with the state to index as its last element.
    const std::size_t position = states_.size() - 1;
    const NuclearState& state = states_[position];
    const long key = Key(state.Z, state.A);
    // Only the state directly before counts, so a nuclide's lines must stand together.
    const bool continues =
        position > 0 && Key(states_[position - 1].Z, states_[position - 1].A) == key;
    if (continues) {
        // The nuclide's states are the ones before: the last ordered
        // nuclide's unless it went into the map.
        Range& range =
            !ordered_.empty() && ordered_.back().key == key ? ordered_.back().range : *RangeOf(key);
        // A second state of the nuclide with the same letter is refused.
        for (std::size_t i = range.first; i < range.first + range.count; ++i) {
            if (states_[i].isomer == state.isomer) {
                return false;
            }
        }
        ++range.count;
    } else if (RangeOf(key) != nullptr) {
        return false;
    } else if (ordered_.empty() || key > ordered_.back().key) {
        ordered_.push_back({key, Range{position, 1}});
    } else {
        unordered_.emplace(key, Range{position, 1});
    }
    return true;
}

void Nubase::Reserve(std::size_t states) {
    states_.reserve(states);
    // The count of states bounds the count of nuclides from above.
    ordered_.reserve(states);
}

Result<Nubase, LoadError> LoadNubase(const std::filesystem::path& path) {
    // A failed read is passed on as it is.
    auto read = ReadTextFile(path);
    if (!read) {
        return read.error();
    }
    return LoadNubaseText(*read);
}

Result<Nubase, LoadError> LoadNubaseText(const TextFile& file) {
    const std::filesystem::path& path = file.path;
    Nubase nubase;
    // State lines are over 100 bytes long.
    nubase.Reserve(file.bytes.size() / 100 + 1);
    LineCursor cursor(file.bytes);
    std::string_view line;
    while (cursor.Next(line)) {
        const std::size_t lineNumber = cursor.lineNumber();
        // Every line's length is checked, including comment lines and blank lines.
        if (auto error = CheckLineLength(path, lineNumber, line)) {
            return *error;
        }
        // Lines that start with "#" and lines that are all blanks hold no state.
        if (line.starts_with('#') || TrimBlanks(line).empty()) {
            continue;
        }
        // Read in its place; on a fault the whole table is dropped.
        NuclearState& state = nubase.states_.emplace_back();
        if (auto error = ReadStateLine(line, state)) {
            return LineError(path, lineNumber, *std::move(error));
        }
        state.lineNumber = lineNumber;
        // The state is already in states_ here, so IndexLast indexes it directly; a refusal ends
        // the load with the name and any letter.
        if (!nubase.IndexLast()) {
            return LineError(path, lineNumber,
                             "The state " + state.name +
                                 (state.isomer == ' ' ? "" : std::string(1, state.isomer)) +
                                 " is listed twice or apart from its nuclide.");
        }
    }
    if (nubase.states().empty()) {
        return LineError(path, 0, "No NUBASE state line found.");
    }
    nubase.source() = file.source;
    return nubase;
}

}  // namespace nuk::ame
