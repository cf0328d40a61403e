/*
 * Turns reaction text into a Reaction in one of three forms: the arrow form "n + 235U -> 141Ba +
 * 92Kr + 3n", the compact form "12C(a,p)15N", or a decay "238U(a)". The public functions first
 * make the typed text plain, then let one Parser walk it with a cursor. Each parse step returns
 * false after Fail has stored the first error, and the public functions return that error with its
 * position moved back into the typed text. Z and A must balance. When the compact form or a decay
 * omits the residual, the residual is derived from what is left over.
 */
#include "reaction/Notation.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "ame/Elements.h"
#include "format/TextHelpers.h"
#include "reaction/Constants.h"
#include "reaction/TypedText.h"

namespace nuk::reaction {

namespace {

// Three digits at most. Number refuses anything larger, and DeriveResidual refuses a residual
// above it, so every result can be written back in this notation.
constexpr int kMaxMassNumber = 999;
// The largest count in front of a particle or decay word: "999n" is read, "1000n" is refused.
constexpr int kMaxCount = 999;
constexpr std::string_view kExpectedReaction =
    "expected a reaction, as in 12C(a,p)15N or n + 235U -> 141Ba + 92Kr + 3n, or a decay, as "
    "in 238U(a)";

// ASCII only. The bytes of a UTF-8 sequence are never letters, so Greek names go through
// GreekParticleAt instead.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
// Lowers ASCII capitals only and passes every other byte through unchanged, so case-blind
// comparison works on the ASCII words.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Used for the decay words and for "sf" and "f", so "EC", "ec" and "Ec" all match.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

Species Nucleus(int Z, int A) {
    return Species{Particle::Nuclide, Z, A};
}

// The particle names, exact and lower case ("N" is nitrogen, "n" the neutron).
struct NamedParticle {
    std::string_view name;
    Species species;
};
// ParseParticleRun takes the first name that is a prefix of the text, so "alpha" must stay ahead
// of "a" and "gamma" ahead of "g". Otherwise "alpha" would read as "a" followed by the leftover
// letters "lpha".
constexpr std::array<NamedParticle, 15> kParticles{{
    {"alpha", {Particle::Nuclide, 2, 4}},
    {"gamma", {Particle::Gamma, 0, 0}},
    {"e-", {Particle::Electron, -1, 0}},
    {"e+", {Particle::Positron, 1, 0}},
    {"n", {Particle::Nuclide, 0, 1}},
    {"p", {Particle::Nuclide, 1, 1}},
    {"d", {Particle::Nuclide, 1, 2}},
    {"t", {Particle::Nuclide, 1, 3}},
    {"h", {Particle::Nuclide, 2, 3}},
    {"a", {Particle::Nuclide, 2, 4}},
    {"g", {Particle::Gamma, 0, 0}},
    // As pasted from print: 59Co(n,γ), 12C(α,p), 60Co -> 60Ni + β−.
    {"\u03b1", {Particle::Nuclide, 2, 4}},
    {"\u03b3", {Particle::Gamma, 0, 0}},
    {"\u03b2-", {Particle::Electron, -1, 0}},
    {"\u03b2+", {Particle::Positron, 1, 0}},
}};

// A particle written in Greek at the start of text ("γ", "β-"): the
// notation's ASCII letters never begin one.
std::optional<NamedParticle> GreekParticleAt(std::string_view text) {
    // Only a byte of 0x80 or above can begin a Greek name, so ASCII text returns at once. Only the
    // entries with a non-ASCII first byte are tried.
    if (text.empty() || static_cast<unsigned char>(text.front()) < 0x80) {
        return std::nullopt;
    }
    for (const NamedParticle& particle : kParticles) {
        if (static_cast<unsigned char>(particle.name.front()) >= 0x80 &&
            text.substr(0, particle.name.size()) == particle.name) {
            return particle;
        }
    }
    return std::nullopt;
}

// NUBASE's letters for the isomers in order: m1 is m, m2 is n, and so on.
constexpr std::string_view kIsomerLettersInOrder = "mnpqr";

// The match is exact and case-sensitive: "n" finds the neutron, while "N" finds nothing here and
// falls through to the element table.
std::optional<Species> ParticleNamed(std::string_view name) {
    for (const NamedParticle& particle : kParticles) {
        if (particle.name == name) {
            return particle.species;
        }
    }
    return std::nullopt;
}

// The letters accepted before a one-letter symbol, as in "16mN". This set is wider than the
// ordered NUBASE letters that ParseIsomerNumber assigns.
bool IsIsomerLetter(char c) {
    return c == 'm' || c == 'n' || c == 'p' || c == 'q' || c == 'r' || c == 'i' || c == 'j' ||
           c == 'x';
}

// One item of a decay code: what it adds to each side.
enum class DecayItem { BetaMinus, BetaPlus, Capture, Transition, Emitted };

// One Parser reads one text. The position `i_` only moves forward except where ParseParticleRun
// rewinds it, and `error_` holds the first failure.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    Result<nuk::reaction::Reaction, Error> ParseReaction();
    Result<Species, Error> SingleSpecies();

private:
    struct DecayCodeItem {
        DecayItem item;
        int count;
        Species emitted;
    };

    bool AtEnd() const { return i_ >= s_.size(); }
    // Returns '\0' past the end, so the digit and letter tests on its result are simply false
    // there and need no bounds check.
    char Peek(std::size_t ahead = 0) const {
        return i_ + ahead < s_.size() ? s_[i_ + ahead] : '\0';
    }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(s_[i_])) {
            ++i_;
        }
    }
    // Keeps only the first failure, so an outer caller that fails after a nested ParseTerm cannot
    // overwrite the inner, more precise message. Always returns false, so `return Fail(...)` ends
    // the current step.
    bool Fail(std::size_t position, std::string message, ErrorKind kind = ErrorKind::Syntax) {
        if (!error_) {
            error_ = Error{kind, position, std::move(message)};
        }
        return false;
    }
    std::string Shown(std::size_t position) const;
    std::string_view Letters();
    std::optional<int> Number(int max, std::string_view what);
    std::size_t ArrowAt(std::size_t from, std::size_t* length) const;

    bool ParseTerm(Term& term, bool allowCount);
    bool ParseExcitation(Species& species);
    bool ParseIsomerNumber(char& isomer);
    void SkipPrime(const Species& species);
    bool NamedParticleTerm(Term& term, const NamedParticle& particle, std::optional<int> count,
                           std::size_t start, bool allowCount);
    bool RefuseFission(std::size_t at, std::size_t close, bool spontaneous);
    bool SetNucleus(Term& term, int Z, int A, std::size_t start);
    bool ParseSide(std::vector<Term>& terms, std::size_t end);
    bool ParseEjectiles(std::vector<Term>& terms);
    bool ParseParticleRun(std::vector<Term>& terms);
    bool ParseDecayCode(std::vector<DecayCodeItem>& items, std::size_t close);
    bool Balance(const nuk::reaction::Reaction& reaction, std::size_t position);
    bool DeriveResidual(nuk::reaction::Reaction& reaction, std::size_t position);

    bool Arrow(nuk::reaction::Reaction& reaction, std::size_t arrow, std::size_t arrowLength);
    bool Compact(nuk::reaction::Reaction& reaction);

    std::string_view s_;
    std::size_t i_ = 0;
    std::optional<Error> error_;
};

// Quotes the character at `position` for a message, or "the end" past the text.
std::string Parser::Shown(std::size_t position) const {
    if (position >= s_.size()) {
        return "the end";
    }
    // Whole UTF-8 sequences, so that a message never splits a character.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(s_[position]);
    // The lead byte gives the sequence length: 0xF0 and up is 4 bytes, 0xE0 and up is 3, 0xC0 and
    // up is 2, anything else is 1. substr clips a sequence cut short by the end of the text.
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    return fmt::format("\"{}\"", s_.substr(position, length));
}

std::string_view Parser::Letters() {
    const std::size_t start = i_;
    while (!AtEnd() && IsLetter(s_[i_])) {
        ++i_;
    }
    return s_.substr(start, i_ - start);
}

// Callers check for a digit first; with none, this returns 0 without moving.
std::optional<int> Parser::Number(int max, std::string_view what) {
    const std::size_t start = i_;
    long long value = 0;
    while (!AtEnd() && IsAsciiDigit(s_[i_])) {
        value = value * 10 + (s_[i_] - '0');
        // The limit is checked after each digit, so the value never overflows and the message
        // shows the digits read so far. With max 999, "1000" fails on its last digit and reports
        // "1000".
        if (value > max) {
            Fail(start, fmt::format("{} {} is too large (at most {})", what,
                                    s_.substr(start, i_ + 1 - start), max));
            return std::nullopt;
        }
        ++i_;
    }
    return static_cast<int>(value);
}

// The arrow "->" at or after `from` (a typed "→" reads as it: TypedText.h);
// npos if none.
std::size_t Parser::ArrowAt(std::size_t from, std::size_t* length) const {
    *length = 2;
    // Plain has already turned a typed "→" into "->", so only the ASCII arrow is searched for and
    // the length is always 2.
    return s_.find("->", from);
}

// "m", "m1" ... "m5" after a mass number (178m2Hf, Hf-178m2): the isomer's
// place in order, kept as NUBASE's letter.
bool Parser::ParseIsomerNumber(char& isomer) {
    // `i_` is on the 'm'. A bare "m" with no digit after it is the first isomer, NUBASE's 'm'.
    const std::size_t at = i_++;
    if (!IsAsciiDigit(Peek())) {
        isomer = kIsomerLettersInOrder.front();
        return true;
    }
    const auto order = static_cast<std::size_t>(Peek() - '0');
    ++i_;
    // Exactly one digit from 1 to 5 is accepted. "m0", "m6" and "m12" are refused, and the
    // remaining digits are consumed so the message quotes the whole number, such as "m12".
    if (IsAsciiDigit(Peek()) || order < 1 || order > kIsomerLettersInOrder.size()) {
        while (IsAsciiDigit(Peek())) {
            ++i_;
        }
        return Fail(at, fmt::format("isomers are numbered m1 to m{} (NUBASE's m, n, p, q, r), "
                                    "not {}",
                                    kIsomerLettersInOrder.size(), s_.substr(at, i_ - at)));
    }
    // The order maps to a NUBASE letter: "m2" becomes 'n' and "m5" becomes 'r'.
    isomer = kIsomerLettersInOrder[order - 1];
    return true;
}

// The prime of an inelastically scattered particle: 12C(p,p')12C*4.439.
void Parser::SkipPrime(const Species& species) {
    // The prime is skipped only after a nuclide, so 12C(p,p') reads its ejectile as a plain
    // proton.
    if (Peek() == '\'' && species.kind == Particle::Nuclide) {
        ++i_;
    }
}

bool Parser::NamedParticleTerm(Term& term, const NamedParticle& particle, std::optional<int> count,
                               std::size_t start, bool allowCount) {
    // A count is checked only when one was written; without one, the term keeps its own count.
    if (count) {
        if (!allowCount) {
            return Fail(start, "a number of particles is not allowed here");
        }
        if (*count < 1) {
            return Fail(start, "the number of particles must be at least 1");
        }
        term.count = *count;
    }
    term.species = particle.species;
    SkipPrime(term.species);
    return true;
}

// "(n,f)" and "(sf)" name no products, and Q needs them.
bool Parser::RefuseFission(std::size_t at, std::size_t close, bool spontaneous) {
    // Surrounding blanks are trimmed, and `at` moves with the leading ones so that an error points
    // at the first written character.
    std::string_view written = s_.substr(at, close - at);
    while (!written.empty() && IsBlank(written.front())) {
        written.remove_prefix(1);
        ++at;
    }
    while (!written.empty() && IsBlank(written.back())) {
        written.remove_suffix(1);
    }
    // Anything other than exactly "sf" (decay) or "f" (reaction), in any case, passes, so "(n,fp)"
    // or "(SF )" is judged by the case-blind comparison of the trimmed text alone.
    if (spontaneous ? !EqualsIgnoringCase(written, "sf") : !EqualsIgnoringCase(written, "f")) {
        return true;
    }
    return Fail(at, spontaneous
                        ? "spontaneous fission needs its fragments named: write them after an "
                          "arrow, as in 252Cf -> 140Xe + 108Ru + 4n"
                        : "fission needs its fragments named: write them after an arrow, as in "
                          "n + 235U -> 141Ba + 92Kr + 3n");
}

bool Parser::ParseExcitation(Species& species) {
    if (Peek() != '*') {
        return true;
    }
    const std::size_t star = i_++;
    // A Species carries either an isomer letter or an excitation energy, never both: "242mAm*0.1"
    // is refused here.
    if (species.kind != Particle::Nuclide || species.isomer != ' ') {
        return Fail(star, "an excitation energy belongs to a nuclide in its ground state");
    }
    const std::size_t start = i_;
    while (!AtEnd() && (IsAsciiDigit(s_[i_]) || s_[i_] == '.')) {
        ++i_;
    }
    // Read as keV by moving the decimal point (the digits with "e3"), so
    // that the energy is the double nearest to the written decimal in keV,
    // not a product rounded twice: Q sums it exactly.
    const std::string kev = std::string(s_.substr(start, i_ - start)) + "e3";
    double value = 0.0;
    const auto [end, status] = std::from_chars(kev.data(), kev.data() + kev.size(), value);
    // This fails on no digits at all, or on text that from_chars cannot fully read. For "1.2.3",
    // the string "1.2.3e3" stops at the second dot, so `end` falls short and the input is refused.
    if (start == i_ || status != std::errc() || end != kev.data() + kev.size()) {
        return Fail(start, "expected the excitation energy in MeV after \"*\"");
    }
    // Beyond the nucleus's own mass it is no nuclear state but a slip (keV
    // written for MeV, a stray digit), and kinematics of such masses overflow.
    if (value >= species.A * kAtomicMassUnitKeV) {
        // The limit is A atomic mass units: for A = 12, an excitation of 12000 MeV or more is
        // refused.
        return Fail(start, fmt::format("an excitation energy of {} MeV is more than the mass of "
                                       "the nucleus itself (A u c^2 = {:.0f} MeV)",
                                       s_.substr(start, i_ - start),
                                       species.A * kAtomicMassUnitKeV / 1000.0));
    }
    // '*' marks an excited state, so Q can add `excitationKeV` to the nuclide's mass.
    species.isomer = '*';
    species.excitationKeV = value;
    return true;
}

// A nuclide or particle, with a count in front where allowed: "3n", "2 a",
// "12C", "C12", "C-12", "242mAm", "15N*5.2702", "e-".
bool Parser::ParseTerm(Term& term, bool allowCount) {
    SkipBlanks();
    const std::size_t start = i_;
    term.position = start;
    if (AtEnd()) {
        return Fail(start, "expected a nuclide or a particle");
    }
    // A Greek name at the very start carries no count: "γ" or "β-".
    if (const std::optional<NamedParticle> greek = GreekParticleAt(s_.substr(i_))) {
        i_ += greek->name.size();
        return NamedParticleTerm(term, *greek, std::nullopt, start, allowCount);
    }
    // A leading number is either a count ("3n", "2 a") or a mass number ("12C"); what follows
    // decides which.
    if (IsAsciiDigit(Peek())) {
        const std::optional<int> number = Number(kMaxMassNumber, "the number");
        if (!number) {
            return false;
        }
        // A blank after the number makes it a count. The inner term is read without a count, so "2
        // 3 n" is refused.
        if (IsBlank(Peek())) {
            // "2 a", "2 12C": a count, then the species.
            if (!allowCount) {
                return Fail(start, "a number of particles is not allowed here");
            }
            if (*number < 1) {
                return Fail(start, "the number of particles must be at least 1");
            }
            Term inner;
            if (!ParseTerm(inner, false)) {
                return false;
            }
            term.species = inner.species;
            term.count = *number;
            return true;
        }
        // A number joined to a Greek name is a count: "2α" is two alphas.
        if (const std::optional<NamedParticle> greek = GreekParticleAt(s_.substr(i_))) {
            i_ += greek->name.size();
            return NamedParticleTerm(term, *greek, number, start, allowCount);
        }
        // "178m2Hf": the isomer's number before the symbol.
        char numberedIsomer = ' ';
        // Only 'm' followed by a digit is an isomer number here. A bare letter, as in "16mN", is
        // handled below through IsIsomerLetter.
        if (Peek() == 'm' && IsAsciiDigit(Peek(1)) && !ParseIsomerNumber(numberedIsomer)) {
            return false;
        }
        const std::size_t lettersAt = i_;
        std::string_view letters = Letters();
        // "2e-" is two electrons. After an isomer number, "e" stays a symbol candidate.
        if (letters == "e" && (Peek() == '-' || Peek() == '+') && numberedIsomer == ' ') {
            letters = s_.substr(lettersAt, 2);
            ++i_;
        }
        if (letters.empty()) {
            return Fail(lettersAt,
                        fmt::format("expected an element symbol or a particle after "
                                    "\"{}\", found {}",
                                    s_.substr(start, lettersAt - start), Shown(lettersAt)));
        }
        // A number followed by a particle name is a count, as in "3n" or "2p". After an isomer
        // number, the letters are always read as an element.
        const std::optional<Species> particle =
            numberedIsomer == ' ' ? ParticleNamed(letters) : std::nullopt;
        if (particle) {
            return NamedParticleTerm(term, {letters, *particle}, number, start, allowCount);
        }
        std::optional<int> Z = ame::ElementZ(letters);
        char isomer = numberedIsomer;
        // An isomer letter before a one-letter symbol may spell another
        // element, symbols being read in any case: "16mN" reads as 16Mn,
        // which cannot exist, so it is the isomer m of 16N.
        const std::optional<int> isomerZ =
            numberedIsomer == ' ' && letters.size() >= 2 && IsIsomerLetter(letters.front())
                ? ame::ElementZ(letters.substr(1))
                : std::nullopt;
        // The isomer reading is taken when the full letters name no element, or name one with more
        // protons than the mass number while the shorter letters fit. For "16mN", "mN" gives Z =
        // 25 > 16 while N gives 7 ≤ 16, so the result is 16N in isomer 'm'.
        if (isomerZ && (!Z || (*Z > *number && *isomerZ <= *number))) {
            Z = isomerZ;
            isomer = letters.front();
        }
        if (!Z) {
            return Fail(lettersAt, fmt::format("unknown element \"{}\"", letters));
        }
        // A mass number of 0 ("0C") is refused only after the symbol is checked, so an unknown
        // symbol is reported first.
        if (*number < 1) {
            return Fail(start, "the mass number must be at least 1");
        }
        if (!SetNucleus(term, *Z, *number, start)) {
            return false;
        }
        term.species.isomer = isomer;
        return ParseExcitation(term.species);
    }
    // The symbol comes first, as in "C12", "C-12" and "Am242m", or stands alone for a particle
    // such as "p".
    if (IsLetter(Peek())) {
        std::string_view letters = Letters();
        if (letters == "e" && (Peek() == '-' || Peek() == '+')) {
            letters = s_.substr(start, 2);
            ++i_;
        }
        // A particle name is tried only when no mass number follows, so letters followed by digits
        // are always read as an element symbol.
        const bool numberFollows = IsAsciiDigit(Peek()) || (Peek() == '-' && IsAsciiDigit(Peek(1)));
        if (!numberFollows) {
            if (const std::optional<Species> particle = ParticleNamed(letters)) {
                return NamedParticleTerm(term, {letters, *particle}, std::nullopt, start,
                                         allowCount);
            }
        }
        const std::optional<int> Z = ame::ElementZ(letters);
        if (!Z) {
            return Fail(start, fmt::format("unknown element or particle \"{}\"", letters));
        }
        // The hyphen is optional: "C-12" and "C12" read alike.
        if (Peek() == '-') {
            ++i_;
        }
        if (!IsAsciiDigit(Peek())) {
            return Fail(i_, fmt::format("expected the mass number of {} (as in {}12 or 12{}), "
                                        "found {}",
                                        letters, letters, letters, Shown(i_)));
        }
        const std::size_t numberAt = i_;
        const std::optional<int> A = Number(kMaxMassNumber, "the mass number");
        if (!A) {
            return false;
        }
        if (*A < 1) {
            return Fail(numberAt, "the mass number must be at least 1");
        }
        // "Hf-178m2", "Am242m": the isomer after the mass number.
        char isomer = ' ';
        // The 'm' must not be followed by a letter. That accepts "Am242m" and "Hf-178m2" and
        // leaves other letters to cause an error afterwards.
        if (Peek() == 'm' && !IsLetter(Peek(1)) && !ParseIsomerNumber(isomer)) {
            return false;
        }
        if (!SetNucleus(term, *Z, *A, start)) {
            return false;
        }
        term.species.isomer = isomer;
        return ParseExcitation(term.species);
    }
    return Fail(start, fmt::format("expected a nuclide or a particle, found {}", Shown(start)));
}

// A nucleus needs at least as many nucleons as protons: "1N" would have
// seven protons in one nucleon, and no table could hold it.
bool Parser::SetNucleus(Term& term, int Z, int A, std::size_t start) {
    // An element has more protons than its mass number allows: "1N" has Z = 7 and A = 1.
    if (Z > A) {
        return Fail(start, fmt::format("no nucleus has more protons than nucleons: {} would have "
                                       "Z = {} and A = {}",
                                       ame::ElementSymbol(Z), Z, A));
    }
    term.species = Nucleus(Z, A);
    return true;
}

// Terms joined by "+" up to `end`.
bool Parser::ParseSide(std::vector<Term>& terms, std::size_t end) {
    // Terms must be joined by "+". The side closes as soon as the cursor, past trailing blanks,
    // reaches `end` (the arrow or the end of the text).
    while (true) {
        Term term;
        if (!ParseTerm(term, true)) {
            return false;
        }
        terms.push_back(term);
        SkipBlanks();
        if (i_ >= end) {
            return true;
        }
        if (Peek() != '+') {
            return Fail(i_, fmt::format("expected \"+\" between particles, found {}", Shown(i_)));
        }
        ++i_;
    }
}

// Particles written together: "np", "n2p", "2na". Succeeds only when the
// whole run up to a separator is made of particle names.
bool Parser::ParseParticleRun(std::vector<Term>& terms) {
    // Tries to read the whole run as particle names. On the first piece that is not one, the
    // cursor returns to `start` and false is returned without Fail, so ParseEjectiles can fall
    // back to ParseTerm. "12C" fails this way, because 'C' begins no name.
    const std::size_t start = i_;
    std::vector<Term> run;
    while (!AtEnd() && s_[i_] != ',' && s_[i_] != ')' && !IsBlank(s_[i_])) {
        Term term;
        term.position = i_;
        long long count = 0;
        bool counted = false;
        // Reading stops once the count passes kMaxCount, so a long digit string cannot overflow;
        // the check below then refuses it.
        while (!AtEnd() && IsAsciiDigit(s_[i_]) && count <= kMaxCount) {
            count = count * 10 + (s_[i_] - '0');
            counted = true;
            ++i_;
        }
        bool matched = false;
        for (const NamedParticle& particle : kParticles) {
            if (s_.substr(i_, particle.name.size()) == particle.name) {
                i_ += particle.name.size();
                term.species = particle.species;
                SkipPrime(term.species);
                matched = true;
                break;
            }
        }
        // "0n" and "1000n" are refused here too, but only by rewinding. ParseTerm then reads the
        // same text and reports the reason.
        if (!matched || (counted && (count < 1 || count > kMaxCount))) {
            i_ = start;
            return false;
        }
        term.count = counted ? static_cast<int>(count) : 1;
        run.push_back(term);
    }
    if (run.empty()) {
        i_ = start;
        return false;
    }
    // Terms are appended only after the whole run has matched, so a failed run leaves `terms`
    // untouched.
    terms.insert(terms.end(), run.begin(), run.end());
    return true;
}

// The outgoing particles of the compact form, up to ")": separated by ","
// or blanks, or written together ("np").
bool Parser::ParseEjectiles(std::vector<Term>& terms) {
    // The ')' is left unread; Compact moves past it itself, using the position it found.
    while (true) {
        while (!AtEnd() && (IsBlank(s_[i_]) || s_[i_] == ',')) {
            ++i_;
        }
        if (AtEnd()) {
            return Fail(i_, "expected \")\" after the outgoing particles");
        }
        if (s_[i_] == ')') {
            return true;
        }
        if (ParseParticleRun(terms)) {
            continue;
        }
        Term term;
        if (!ParseTerm(term, true)) {
            return false;
        }
        terms.push_back(term);
        // A term read by ParseTerm must end at a separator, so "(a,pX)" fails at the X.
        if (!AtEnd() && s_[i_] != ',' && s_[i_] != ')' && !IsBlank(s_[i_])) {
            return Fail(i_, fmt::format("expected \",\" or \")\", found {}", Shown(i_)));
        }
    }
}

// "B-", "2B-", "B+", "EC", "A", "B-n", "ECp", "IT", ... (case does not matter).
bool Parser::ParseDecayCode(std::vector<DecayCodeItem>& items, std::size_t close) {
    // Words are compared case-blind, in list order, and the first match wins, so "alpha" is tried
    // before "a". A count binds only the word right after it: "2B-n" is two beta-minus decays and
    // one neutron.
    struct Word {
        std::string_view text;
        DecayItem item;
        Species emitted;
    };
    static constexpr std::array<Word, 15> kWords{{
        {"b-", DecayItem::BetaMinus, {}},
        {"b+", DecayItem::BetaPlus, {}},
        {"\u03b2-", DecayItem::BetaMinus, {}},
        {"\u03b2+", DecayItem::BetaPlus, {}},
        {"ec", DecayItem::Capture, {}},
        {"\u03b5", DecayItem::Capture, {}},
        {"it", DecayItem::Transition, {}},
        {"alpha", DecayItem::Emitted, {Particle::Nuclide, 2, 4}},
        {"a", DecayItem::Emitted, {Particle::Nuclide, 2, 4}},
        {"\u03b1", DecayItem::Emitted, {Particle::Nuclide, 2, 4}},
        {"p", DecayItem::Emitted, {Particle::Nuclide, 1, 1}},
        {"n", DecayItem::Emitted, {Particle::Nuclide, 0, 1}},
        {"d", DecayItem::Emitted, {Particle::Nuclide, 1, 2}},
        {"t", DecayItem::Emitted, {Particle::Nuclide, 1, 3}},
        {"g", DecayItem::Emitted, {Particle::Gamma, 0, 0}},
    }};
    while (true) {
        while (i_ < close && IsBlank(s_[i_])) {
            ++i_;
        }
        if (i_ >= close) {
            break;
        }
        const std::size_t itemAt = i_;
        int count = 1;
        if (IsAsciiDigit(Peek())) {
            const std::optional<int> number = Number(kMaxCount, "the number");
            if (!number) {
                return false;
            }
            if (*number < 1) {
                return Fail(itemAt, "the number of particles must be at least 1");
            }
            count = *number;
        }
        bool matched = false;
        for (const Word& word : kWords) {
            // A word may not run past ')', so a word cannot swallow the parenthesis or what
            // follows it.
            if (i_ + word.text.size() <= close &&
                EqualsIgnoringCase(s_.substr(i_, word.text.size()), word.text)) {
                i_ += word.text.size();
                items.push_back({word.item, count, word.emitted});
                matched = true;
                break;
            }
        }
        if (!matched) {
            // A lone "b" is most likely a beta decay written without its sign, so it gets its own
            // message.
            if (Lower(Peek()) == 'b') {
                return Fail(i_, "a beta decay needs its sign: B- or B+");
            }
            return Fail(i_, fmt::format("unknown decay {} (known: B-, B+, EC, A, IT, p, n, "
                                        "and numbers of them as in 2B- or B-n)",
                                        Shown(i_)));
        }
    }
    // Empty parentheses, as in "238U()", are refused at the ')'.
    if (items.empty()) {
        return Fail(close,
                    "expected a decay (B-, B+, EC, A, ...) or \"projectile, outgoing "
                    "particles\" inside the parentheses");
    }
    return true;
}

// Each quantity that differs adds one clause, and clauses are joined by "; ". For initial Z 8 and
// final Z 7, the clause is "Z is not conserved: initial 8, final 7 (off by 1)".
std::string ConservationMessage(const Charges& initial, const Charges& final) {
    std::string message;
    auto add = [&](std::string_view what, long long in, long long out) {
        if (in == out) {
            return;
        }
        if (!message.empty()) {
            message += "; ";
        }
        message += fmt::format("{} is not conserved: initial {}, final {} (off by {})", what, in,
                               out, in > out ? in - out : out - in);
    };
    add("Z", initial.Z, final.Z);
    add("A", initial.A, final.A);
    return message;
}

// Used when every product was written out; the error is reported at `position`.
bool Parser::Balance(const nuk::reaction::Reaction& reaction, std::size_t position) {
    const Charges in = Sum(reaction.initial);
    const Charges out = Sum(reaction.final);
    if (in == out) {
        return true;
    }
    return Fail(position, ConservationMessage(in, out), ErrorKind::Conservation);
}

// The residual is what conservation of Z and A leaves; nothing when both are 0,
// neutrons when only A is left.
bool Parser::DeriveResidual(nuk::reaction::Reaction& reaction, std::size_t position) {
    // The residual is initial minus written final. For 12C(a,p), the initial side has Z 8 and A 16
    // and the proton has Z 1 and A 1, so the residual is Z 7, A 15.
    const Charges in = Sum(reaction.initial);
    const Charges out = Sum(reaction.final);
    const long long Z = in.Z - out.Z;
    const long long A = in.A - out.A;
    if (Z == 0 && A == 0) {
        // e+(EC) would leave "e+ + e- -> " with nothing after the arrow.
        if (reaction.final.empty()) {
            return Fail(position,
                        "nothing is left to come out of the reaction: write what it makes "
                        "after an arrow (e+ + e- -> 2g)",
                        ErrorKind::Conservation);
        }
        return true;
    }
    // A residual beyond what the notation can write could not be read back.
    if (Z < 0 || A < 1 || Z > A || Z > ame::kElementCount || A > kMaxMassNumber) {
        // The error names the leftover Z and A and adds the mass-number limit when that limit is
        // what was exceeded.
        return Fail(position,
                    fmt::format("no residual nucleus can balance the reaction: it would have "
                                "Z = {} and A = {}{}",
                                Z, A,
                                A > kMaxMassNumber
                                    ? fmt::format(" (a mass number is at most {})", kMaxMassNumber)
                                    : ""),
                    ErrorKind::Conservation);
    }
    Term residual;
    residual.species = Nucleus(static_cast<int>(Z), static_cast<int>(A));
    // For 3H(g,p), Z is 1 − 1 = 0 and A is 3 − 1 = 2, so the residual is two neutrons rather than
    // one nucleus with Z = 0.
    if (Z == 0) {
        // What is left without charge is free neutrons: 3H(g,p) leaves 2n.
        residual.species = Nucleus(0, 1);
        residual.count = static_cast<int>(A);
    }
    // Marks the residual as derived rather than written, so later output can tell the two apart.
    residual.derived = true;
    reaction.final.push_back(residual);
    return true;
}

// The initial side runs up to the arrow and the final side to the end of the text. Conservation is
// only checked in this form; no residual is ever derived.
bool Parser::Arrow(nuk::reaction::Reaction& reaction, std::size_t arrow, std::size_t arrowLength) {
    reaction.form = ReactionForm::Arrow;
    SkipBlanks();
    if (i_ >= arrow) {
        return Fail(i_, "expected the initial particles before the arrow");
    }
    if (!ParseSide(reaction.initial, arrow)) {
        return false;
    }
    i_ = arrow + arrowLength;
    SkipBlanks();
    if (AtEnd()) {
        return Fail(i_, "expected the final particles after the arrow");
    }
    if (!ParseSide(reaction.final, s_.size())) {
        return false;
    }
    // Projectile and target are set only for two single terms: "n + 235U" sets them, while "2n +
    // X" or three initial terms leave them unset.
    if (reaction.initial.size() == 2 && reaction.initial[0].count == 1 &&
        reaction.initial[1].count == 1) {
        reaction.projectile = 0;
        reaction.target = 1;
    }
    return Balance(reaction, arrow);
}

// The target comes first, then '('. The first ')' after it closes the parentheses, and a comma
// before that ')' decides between a reaction and a decay code.
bool Parser::Compact(nuk::reaction::Reaction& reaction) {
    Term target;
    if (!ParseTerm(target, false)) {
        return false;
    }
    SkipBlanks();
    if (Peek() != '(') {
        if (AtEnd()) {
            return Fail(i_, std::string(kExpectedReaction));
        }
        return Fail(i_, fmt::format("expected \"(\", found {}", Shown(i_)));
    }
    const std::size_t open = i_++;
    // The first ')' is taken, so a ')' written inside the parentheses cuts them short there.
    const std::size_t close = s_.find(')', open);
    if (close == std::string_view::npos) {
        return Fail(s_.size(), "expected \")\"");
    }
    const std::size_t comma = s_.find(',', open);
    // No comma inside the parentheses means a decay code, as in "238U(a)" or "60Co(B-)".
    if (comma == std::string_view::npos || comma > close) {
        reaction.form = ReactionForm::Decay;
        std::vector<DecayCodeItem> items;
        const std::size_t codeAt = i_;
        if (!RefuseFission(codeAt, close, true) || !ParseDecayCode(items, close)) {
            return false;
        }
        std::string_view code = s_.substr(codeAt, close - codeAt);
        while (!code.empty() && IsBlank(code.front())) {
            code.remove_prefix(1);
        }
        while (!code.empty() && IsBlank(code.back())) {
            code.remove_suffix(1);
        }
        reaction.decayCode = std::string(code);
        // The nuclide alone starts the initial side. Electron capture adds its electron to the
        // initial side, so 7Be(EC) derives 7Li: Z is 4 − 1 + 0 = 3... more exactly, the electron's
        // Z of −1 enters the initial sum, leaving Z 3 and A 7.
        reaction.initial.push_back(target);
        for (const DecayCodeItem& item : items) {
            Term term;
            term.count = item.count;
            term.position = codeAt;
            switch (item.item) {
                case DecayItem::BetaMinus:
                    term.species = {Particle::Electron, -1, 0};
                    reaction.final.push_back(term);
                    break;
                case DecayItem::BetaPlus:
                    term.species = {Particle::Positron, 1, 0};
                    reaction.final.push_back(term);
                    break;
                case DecayItem::Capture:
                    term.species = {Particle::Electron, -1, 0};
                    reaction.initial.push_back(term);
                    break;
                // IT adds no particle, so the derived residual keeps the parent's Z and A. The
                // parent must be an isomer or carry '*' from ParseExcitation.
                case DecayItem::Transition:
                    if (target.species.isomer == ' ') {
                        return Fail(codeAt,
                                    "an isomeric transition (IT) needs an isomer or an "
                                    "excited state, as in 180mTa(IT)");
                    }
                    break;
                case DecayItem::Emitted:
                    term.species = item.emitted;
                    reaction.final.push_back(term);
                    break;
            }
        }
    } else {
        reaction.form = ReactionForm::Compact;
        Term projectile;
        if (!ParseTerm(projectile, false)) {
            return false;
        }
        SkipBlanks();
        if (Peek() != ',') {
            return Fail(i_,
                        fmt::format("expected \",\" after the projectile, found {}", Shown(i_)));
        }
        ++i_;
        // Fission is refused before the ejectiles are read, so "(n,f)" gets the message about
        // naming fragments rather than an unknown-particle error.
        if (!RefuseFission(i_, close, false) || !ParseEjectiles(reaction.final)) {
            return false;
        }
        if (reaction.final.empty()) {
            return Fail(close, "expected the outgoing particles before \")\"");
        }
        // The projectile always sits at index 0 and the target at index 1 in the compact form.
        reaction.initial = {projectile, target};
        reaction.projectile = 0;
        reaction.target = 1;
    }
    // After ')', either nothing follows and the residual is derived, or exactly one written
    // residual follows and the reaction must balance.
    i_ = close + 1;
    SkipBlanks();
    if (AtEnd()) {
        return DeriveResidual(reaction, close);
    }
    Term residual;
    if (!ParseTerm(residual, false)) {
        return false;
    }
    reaction.final.push_back(residual);
    SkipBlanks();
    if (!AtEnd()) {
        return Fail(i_, fmt::format("unexpected {} after the reaction", Shown(i_)));
    }
    return Balance(reaction, residual.position);
}

Result<Reaction, Error> Parser::ParseReaction() {
    nuk::reaction::Reaction reaction;
    // Room for the usual few terms a side, taken once.
    constexpr std::size_t kUsualTerms = 4;
    reaction.initial.reserve(kUsualTerms);
    reaction.final.reserve(kUsualTerms);
    std::size_t arrowLength = 0;
    // Any arrow anywhere in the text selects the arrow form; a second arrow is refused at its own
    // position.
    const std::size_t arrow = ArrowAt(0, &arrowLength);
    bool ok = false;
    if (arrow != std::string_view::npos) {
        std::size_t secondLength = 0;
        const std::size_t second = ArrowAt(arrow + arrowLength, &secondLength);
        ok = second == std::string_view::npos ? Arrow(reaction, arrow, arrowLength)
                                              : Fail(second, "a reaction has one arrow");
    } else {
        SkipBlanks();
        ok = AtEnd() ? Fail(i_, std::string(kExpectedReaction)) : Compact(reaction);
    }
    if (!ok) {
        // Every false result on these paths went through Fail, directly or in a nested step, so
        // `error_` holds the first failure.
        return *error_;
    }
    return reaction;
}

// Reads one nuclide or particle with no count and nothing after it, as in "58Ni" or "p".
Result<Species, Error> Parser::SingleSpecies() {
    Term term;
    if (!ParseTerm(term, false)) {
        return *error_;
    }
    SkipBlanks();
    if (!AtEnd()) {
        // Trailing text such as the "x" in "58Ni x" is refused.
        Fail(i_, fmt::format("unexpected {} after the nuclide", Shown(i_)));
        return *error_;
    }
    return term.species;
}

}  // namespace

namespace {

// Positions found in the plain text, moved back to where they were typed.
Error TypedError(const PlainText& plain, Error error) {
    // Positions refer to the plain text; OriginOf maps them back to the characters the user typed.
    error.position = plain.OriginOf(error.position);
    return error;
}

}  // namespace

Result<Reaction, Error> ParseNotation(std::string_view text) {
    // Parsing runs on the plain form of the text, with "→" already turned into "->".
    const PlainText plain = Plain(text);
    Result<Reaction, Error> parsed = Parser(plain.text).ParseReaction();
    if (!parsed) {
        return TypedError(plain, parsed.error());
    }
    // Term positions are mapped back as well, so later messages can point into the typed text.
    // Terms holding kNoPosition keep it.
    for (std::vector<Term>* side : {&parsed->initial, &parsed->final}) {
        for (Term& term : *side) {
            if (term.position != kNoPosition) {
                term.position = plain.OriginOf(term.position);
            }
        }
    }
    return parsed;
}

// Same path as ParseNotation, with a single species as the result.
Result<Species, Error> ParseSpecies(std::string_view text) {
    const PlainText plain = Plain(text);
    Result<Species, Error> parsed = Parser(plain.text).SingleSpecies();
    if (!parsed) {
        return TypedError(plain, parsed.error());
    }
    return parsed;
}

}  // namespace nuk::reaction
