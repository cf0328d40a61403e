#pragma once
// NUBASE in memory: the ground state and the isomers of every nuclide, with
// excitation energies, half-lives, spin and parity and decay modes with
// their branching, as NUBASE2020 lists them.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ame/Table.h"
#include "format/Result.h"

namespace nuk::ame {

struct DecayMode {
    std::string mode;  // as NUBASE writes it: "B-", "A", "EC", "B+", "SF", "2B-", "IT", ...
    // "=", "~", "<", ">"; "=?" seen but its branching not measured; "?"
    // predicted (energetically allowed, not seen). "=<" and "=~" read as "<", "~".
    std::string relation;
    std::string text;      // the whole entry, e.g. "B-=100", "A~0.3"
    double percent = 0.0;  // NaN where NUBASE gives no number
    // The number and its uncertainty as written: "90.57" and "8" (in units
    // of the number's last digit), "13.2" (with a point: in percent),
    // "+18-8" (asymmetric); empty where NUBASE gives none.
    std::string percentText;
    std::string sigmaText;
    double sigma = 0.0;      // percent; NaN where none is given or it is asymmetric
    bool estimated = false;  // "#": from systematics
};

struct NuclearState {
    int Z = 0;
    int A = 0;
    char isomer = ' ';    // ' ' ground state; 'm', 'n', 'p', 'q', 'r', 'i', 'j', 'x'
    std::string name;     // "242Am", "180Ta"
    Measured massExcess;  // keV
    Measured excitation;  // keV above the ground state; 0 exactly for it
    // The excitation and its uncertainty as written ("48.60", "0.05";
    // "2200#", "100#"); empty for a ground state.
    std::string excitationText;
    std::string excitationSigmaText;
    std::string halfLife;  // as written: "12.32 y", "stbl", "p-unst"
    // +inf when stable; NaN when unknown or "p-unst". A limit ("<85 ms")
    // counts as its number. A year is 365.2422 days.
    double halfLifeSeconds = std::numeric_limits<double>::quiet_NaN();
    // As written: "0.6"; for an observed-stable state a limit, ">45 Py".
    std::string halfLifeSigma;
    std::string spinParity;  // "1/2+*"
    std::vector<DecayMode> decays;
    // "IS=99.9855 78": the isotopic abundance in %, which is no decay.
    std::optional<DecayMode> abundance;
    // "non-exist": a state once reported and since shown not to exist.
    bool nonExistent = false;
    std::size_t lineNumber = 0;
};

class Nubase {
public:
    // The ground state and the isomers of (Z, A), ground state first.
    std::span<const NuclearState> StatesOf(int Z, int A) const;
    // One state by its letter (' ' for the ground state), or nullptr.
    const NuclearState* Find(int Z, int A, char isomer) const;

    std::span<const NuclearState> states() const { return states_; }
    const SourceFile& source() const { return source_; }

    // In file order: the states of one nuclide one after another. Refuses
    // (false) a state of a nuclide whose states were closed by another's.
    bool Add(NuclearState state);
    SourceFile& source() { return source_; }

private:
    // The reader builds each state in its place (a state is large, and a
    // move of it costs), then indexes it.
    friend Result<Nubase, LoadError> LoadNubaseText(const TextFile& file);
    // Indexes the last state; false (and the index as it was) when its
    // nuclide's states were closed by another's or its letter is taken.
    bool IndexLast();
    void Reserve(std::size_t states);

    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct Nuclide {
        long key = 0;
        Range range;
    };
    static long Key(int Z, int A) { return static_cast<long>(A) * 1000 + Z; }
    Range* RangeOf(long key);
    const Range* RangeOf(long key) const;

    std::vector<NuclearState> states_;
    // The nuclides by Key, found by bisection, as a file lists them (by A,
    // then Z): no allocation for each. One added out of that order goes
    // into the map beside them.
    std::vector<Nuclide> ordered_;
    std::unordered_map<long, Range> unordered_;
    SourceFile source_;
};

// One unit of the last digit of a number as NUBASE writes it: 1e-2 for
// "90.57", 1e-11 for "2.2e-10", 1 for "100".
double LastDigitUnit(std::string_view number);

// NUBASE taken apart at the first question that needs it, for tables
// loaded before anyone knows whether it will be asked for.
struct NubaseAccess {
    // NUBASE, or why it cannot be had: a sentence for the user. Called at
    // every question that needs NUBASE; it takes the file apart once and
    // keeps what it made (or its fault), without touching the file again.
    std::function<Result<const Nubase*, std::string>()> load;
    // The file, for every result's provenance: known before it is read;
    // none when it could not be read (and so is in no result).
    std::optional<SourceFile> source;
};

Result<Nubase, LoadError> LoadNubase(const std::filesystem::path& path);
// The same, for a file already read (ReadTextFile, TextFileFromBytes).
Result<Nubase, LoadError> LoadNubaseText(const TextFile& file);

}  // namespace nuk::ame
