#pragma once
// The reaction engine: what the notation means in numbers. It holds a loaded
// mass table (and optionally NUBASE) by reference and answers, without
// touching any file:
//   Parse      notation -> Reaction (nuclides checked against the table,
//              isomer energies from NUBASE)
//   Q          Q-value with sigma from the reaction-energy tables where they
//              apply, else from the masses in quadrature (QValue.h)
//   Threshold  the lab threshold of an endoergic two-body reaction, for the
//              engine's charge states (ChargeStates.h: by default a fully
//              stripped beam on a neutral target atom)
//   Properties the quantities of one nuclide (Properties.h)
//   Decays     every energetically allowed decay mode (Decays.h)
// Layers: Notation (text -> Reaction, no table) -> Engine (Reaction + Table
// -> numbers). Values are in keV; constants are CODATA 2018 (Constants.h).
// NUBASE may come ready or be read at the first question that needs it
// (NubaseAccess): a reaction of ground states never waits for it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ame/Nubase.h"
#include "ame/Table.h"
#include "format/Result.h"
#include "reaction/ChargeStates.h"
#include "reaction/Constants.h"
#include "reaction/Decays.h"
#include "reaction/Notation.h"
#include "reaction/Properties.h"
#include "reaction/QValue.h"
#include "reaction/Reaction.h"
#include "reaction/Threshold.h"

namespace nuk::reaction {

// Where every result comes from.
struct EngineProvenance {
    ame::Provenance table;                  // edition and files with short hashes
    std::optional<ame::SourceFile> nubase;  // when NUBASE is loaded
    std::string constants;                  // "CODATA 2018"
};

// NUBASE read at the first question that needs it (ame/Nubase.h).
using NubaseAccess = ame::NubaseAccess;

class Engine {
public:
    // Both must outlive the engine; nubase may be null (no isomers, no
    // half-lives, decays not marked observed).
    explicit Engine(const ame::Table& table, const ame::Nubase* nubase = nullptr,
                    ChargeStates charges = {});
    // NUBASE read at the first question that needs it; a question that
    // needs it fails when it cannot be read. The table must outlive the
    // engine.
    Engine(const ame::Table& table, NubaseAccess nubase, ChargeStates charges = {});

    // The notation, with every nuclide checked against the table ("58Cu is
    // not in the table (AME2020)") and isomer energies filled from NUBASE.
    Result<Reaction, Error> Parse(std::string_view text) const;
    // One nuclide alone, checked the same way.
    Result<Species, Error> ParseNuclide(std::string_view text) const;

    // Fails (kind NotInTable) when a nuclide is missing or has no mass.
    Result<QValue, Error> Q(const Reaction& reaction) const;

    // Nullopt for decays, exoergic reactions and reactions without exactly
    // one projectile and one target. The beam, target and products are in
    // the engine's charge states, so Q is moved by their electrons' binding.
    std::optional<ThresholdEnergy> Threshold(const Reaction& reaction, const QValue& q) const;
    // The charge states of the thresholds and of the kinematics.
    const ChargeStates& charges() const { return charges_; }

    // Fails when (Z, A) is not in the table or the isomer not in NUBASE.
    Result<NuclideProperties, Error> Properties(int Z, int A, char isomer = ' ',
                                                PropertySet set = PropertySet::All) const;

    Result<std::vector<Decay>, Error> Decays(int Z, int A, char isomer = ' ') const;

    // Mass in keV of a species (atomic mass with excitation; m_e for
    // electrons, 0 for the photon); nullopt when the table has no mass.
    std::optional<double> MassKeV(const Species& species) const;

    EngineProvenance provenance() const;
    const ame::Table& table() const { return table_; }

private:
    // Checks a nuclide against the table and fills an isomer's energy.
    std::optional<Error> Resolve(Species& species, std::size_t position) const;
    std::string InTable() const;  // "in the table (AME2020)"
    // NUBASE: null when the engine has none, an error when it cannot be read.
    Result<const ame::Nubase*, std::string> Nubase() const;
    // The kinetic energies of the two bodies of a decay at rest; nullopt
    // when a mass is not in the table.
    std::optional<DecayEnergies> TwoBodyEnergies(const Reaction& reaction, const QValue& q) const;
    // The mass uncertainties of a tabulated quantity's combination in
    // quadrature (the beta column for an empty quantity).
    double QuadratureSigmaOf(std::optional<ame::ReactionEnergy> quantity, int Z, int A) const;

    const ame::Table& table_;
    std::optional<NubaseAccess> nubase_;
    ChargeStates charges_;
};

}  // namespace nuk::reaction
