#pragma once
// NUBASE in memory: the ground state and the isomers of every nuclide, with
// excitation energies, half-lives, spin and parity and decay modes with
// their branching, as NUBASE2020 lists them.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "ame/Table.h"
#include "format/Result.h"

namespace nuk::ame {

struct DecayMode {
    std::string mode;      // as NUBASE writes it: "B-", "A", "EC", "B+", "SF", "2B-", "IT", ...
    std::string relation;  // "=", "~", "<", ">", "?" (no value), ...
    std::string text;      // the whole entry, e.g. "B-=100", "A~0.3"
    double percent = 0.0;  // NaN where NUBASE gives no number
};

struct NuclearState {
    int Z = 0;
    int A = 0;
    char isomer = ' ';    // ' ' ground state; 'm', 'n', 'p', 'q', 'r', 'i', 'j', 'x'
    std::string name;     // "242Am", "180Ta"
    Measured massExcess;  // keV
    Measured excitation;  // keV above the ground state; 0 exactly for it
    std::string halfLife;     // as written: "12.32 y", "stbl", "p-unst"
    double halfLifeSeconds;   // +inf when stable, NaN when unknown
    std::string spinParity;   // "1/2+*"
    std::vector<DecayMode> decays;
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

    void Add(NuclearState state);  // in file order
    SourceFile& source() { return source_; }

private:
    std::vector<NuclearState> states_;
    SourceFile source_;
};

Result<Nubase, LoadError> LoadNubase(const std::filesystem::path& path);

}  // namespace nuk::ame
