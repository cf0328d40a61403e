#include "ame/Nubase.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "ame/Elements.h"
#include "ame/MassLine.h"
#include "ame/NubaseLayout.h"
#include "ame/TextFile.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string_view Field(std::string_view line, const TextField& field) {
    return TrimBlanks(Columns(line, field));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [-]digits[.digits][#]: NUBASE writes "24620", "17592.10", "28670#".
struct NubaseNumber {
    double value = 0.0;
    bool estimated = false;
};

std::optional<NubaseNumber> ReadNumber(std::string_view text) {
    NubaseNumber number;
    if (!text.empty() && text.back() == '#') {
        number.estimated = true;
        text.remove_suffix(1);
    }
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t digitsFrom = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    if (i == digitsFrom) {
        return std::nullopt;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + text.size(), number.value);
    return number;
}

// A value and its uncertainty; both blank means no value.
Result<Measured, std::string> ReadMeasured(std::string_view line, const TextField& valueField,
                                           const TextField& sigmaField, std::string_view name) {
    const std::string_view valueText = Field(line, valueField);
    const std::string_view sigmaText = Field(line, sigmaField);
    Measured measured;
    if (valueText.empty() && sigmaText.empty()) {
        return measured;
    }
    const auto value = ReadNumber(valueText);
    const auto sigma = ReadNumber(sigmaText);
    if (!value || !sigma || sigma->value < 0) {
        return "The " + std::string(name) + " \"" + std::string(valueText) + "\" \"" +
               std::string(sigmaText) + "\" is no value with its uncertainty.";
    }
    measured.value = value->value;
    measured.sigma = sigma->value;
    measured.flag = value->estimated ? Flag::Estimated : Flag::Experimental;
    return measured;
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
        if (known.name == unit) {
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
    state.halfLife = std::string(value);
    state.halfLifeSigma = std::string(Field(line, kNubaseHalfLifeSigma));
    if (!unit.empty()) {
        state.halfLife += ' ';
        state.halfLife += unit;
    }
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
    while (!number.empty() && (number.front() == '<' || number.front() == '>' ||
                               number.front() == '~' || number.front() == '=')) {
        number.remove_prefix(1);
    }
    const auto parsed = ReadNumber(number);
    const auto seconds = SecondsPer(unit);
    if (!parsed || !seconds) {
        return "The half-life \"" + state.halfLife + "\" is no number with a known unit.";
    }
    state.halfLifeSeconds = parsed->value * *seconds;
    return true;
}

bool IsRelation(char c) {
    return c == '=' || c == '~' || c == '<' || c == '>' || c == '?';
}

// "B-=82.7 3", "A~0.3", "B+ ?", "SF<7e-6 3", "IT=100[gs=0,m=100]".
DecayMode ReadDecay(std::string_view entry) {
    DecayMode decay;
    decay.text = std::string(entry);
    std::size_t i = 0;
    while (i < entry.size() && entry[i] != ' ' && !IsRelation(entry[i])) {
        ++i;
    }
    decay.mode = std::string(entry.substr(0, i));
    while (i < entry.size() && entry[i] == ' ') {
        ++i;
    }
    const std::size_t relationFrom = i;
    while (i < entry.size() && (IsRelation(entry[i]) || entry[i] == ' ')) {
        ++i;
    }
    std::string relation;
    for (const char c : entry.substr(relationFrom, i - relationFrom)) {
        if (c != ' ') {
            relation += c;
        }
    }
    decay.relation = relation;
    decay.percent = kNaN;
    double percent = 0.0;
    const char* const end = entry.data() + entry.size();
    const auto [rest, error] = std::from_chars(entry.data() + i, end, percent);
    if (error == std::errc{} && i < entry.size() && entry[i] != '-' && entry[i] != '+') {
        decay.percent = percent;
    }
    return decay;
}

void ReadDecays(std::string_view text, NuclearState& state) {
    while (!text.empty()) {
        const auto end = text.find(';');
        const std::string_view entry = TrimBlanks(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (entry.empty()) {
            continue;
        }
        DecayMode decay = ReadDecay(entry);
        if (decay.mode == "IS") {
            state.abundance = std::move(decay);
        } else {
            state.decays.push_back(std::move(decay));
        }
    }
}

constexpr std::string_view kIsomerLetters = "mnpqrijx";

Result<NuclearState, std::string> ReadStateLine(std::string_view line) {
    NuclearState state;
    const auto A = IntegerColumns(line, kNubaseA);
    const auto Z = IntegerColumns(line, kNubaseZ);
    if (line.size() < kNubaseMinimumLine || !A || !Z || line[3] != ' ' ||
        !IsDigit(line[kNubaseStateIndex.first - 1])) {
        return std::string("This line holds no state: A, Z and i are not in columns 1-8.");
    }
    state.A = *A;
    state.Z = *Z;
    if (state.A < 1 || state.A > kMaxTableA || state.Z < 0 || state.Z > state.A ||
        state.Z > kElementCount) {
        return "A = " + std::to_string(state.A) + ", Z = " + std::to_string(state.Z) +
               " is no nuclide.";
    }
    state.name = std::string(Field(line, kNubaseName));
    const std::string_view symbol = state.Z == 0 ? "n" : ElementSymbol(state.Z);
    if (state.name != std::to_string(state.A) + std::string(symbol)) {
        return "The name \"" + state.name + "\" is not that of A = " + std::to_string(state.A) +
               ", Z = " + std::to_string(state.Z) + ".";
    }
    const std::string_view letter = Columns(line, kNubaseIsomer);
    state.isomer = letter.empty() ? ' ' : letter.front();
    if (state.isomer != ' ' && kIsomerLetters.find(state.isomer) == std::string_view::npos) {
        return "\"" + std::string(1, state.isomer) + "\" is no state letter.";
    }
    if (line[kNubaseStateIndex.first - 1] == '0' && state.isomer != ' ') {
        return std::string("A ground state (i = 0) with a state letter.");
    }

    auto mass = ReadMeasured(line, kNubaseMass, kNubaseMassSigma, "mass excess");
    if (!mass) {
        return mass.error();
    }
    state.massExcess = *mass;
    if (Field(line, kNubaseExcitation) == "non-exist") {
        state.nonExistent = true;
    } else {
        auto excitation =
            ReadMeasured(line, kNubaseExcitation, kNubaseExcitationSigma, "excitation energy");
        if (!excitation) {
            return excitation.error();
        }
        state.excitation = *excitation;
        if (state.isomer == ' ' && !state.excitation.known()) {
            state.excitation = {0.0, 0.0, Flag::Experimental};
        }
    }
    auto halfLife = ReadHalfLife(line, state);
    if (!halfLife) {
        return halfLife.error();
    }
    state.spinParity = std::string(Field(line, kNubaseSpinParity));
    ReadDecays(Field(line, kNubaseDecays), state);
    return state;
}

}  // namespace

std::span<const NuclearState> Nubase::StatesOf(int Z, int A) const {
    const auto found = ranges_.find(Key(Z, A));
    if (found == ranges_.end()) {
        return {};
    }
    return std::span<const NuclearState>(states_).subspan(found->second.first, found->second.count);
}

const NuclearState* Nubase::Find(int Z, int A, char isomer) const {
    for (const NuclearState& state : StatesOf(Z, A)) {
        if (state.isomer == isomer) {
            return &state;
        }
    }
    return nullptr;
}

bool Nubase::Add(NuclearState state) {
    const long key = Key(state.Z, state.A);
    const bool continues = !states_.empty() && Key(states_.back().Z, states_.back().A) == key;
    if (!continues && ranges_.contains(key)) {
        return false;
    }
    if (Find(state.Z, state.A, state.isomer)) {
        return false;
    }
    Range& range = ranges_[key];
    if (!continues) {
        range.first = states_.size();
    }
    ++range.count;
    states_.push_back(std::move(state));
    return true;
}

Result<Nubase, LoadError> LoadNubase(const std::filesystem::path& path) {
    auto read = ReadTextFile(path);
    if (!read) {
        return read.error();
    }
    return LoadNubaseText(*read);
}

Result<Nubase, LoadError> LoadNubaseText(const TextFile& file) {
    const std::filesystem::path& path = file.path;
    Nubase nubase;
    LineCursor cursor(file.bytes);
    std::string_view line;
    while (cursor.Next(line)) {
        const std::size_t lineNumber = cursor.lineNumber();
        if (auto error = CheckLineLength(path, lineNumber, line)) {
            return *error;
        }
        if (line.starts_with('#') || TrimBlanks(line).empty()) {
            continue;
        }
        auto state = ReadStateLine(line);
        if (!state) {
            return LineError(path, lineNumber, state.error());
        }
        state->lineNumber = lineNumber;
        const std::string name =
            state->name + (state->isomer == ' ' ? "" : std::string(1, state->isomer));
        if (!nubase.Add(std::move(*state))) {
            return LineError(path, lineNumber,
                             "The state " + name + " is listed twice or apart from its nuclide.");
        }
    }
    if (nubase.states().empty()) {
        return LineError(path, 0, "No NUBASE state line found.");
    }
    nubase.source() = file.source;
    return nubase;
}

}  // namespace nuk::ame
