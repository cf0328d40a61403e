// What the engine says about one nuclide: its properties and its decays.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "format/DecimalSum.h"
#include "reaction/DecayBranchings.h"
#include "reaction/DecayKinematics.h"
#include "reaction/Engine.h"

namespace nuk::reaction {

namespace {

// A ground-state term: Species is built from kind, Z and A only, with count copies.
Term Make(Particle kind, int Z, int A, int count = 1) {
    Term term;
    term.count = count;
    term.species = Species{kind, Z, A};
    return term;
}
// Electrons carry Z -1 and A 0 so that Breakup's charge balance counts them; positrons carry Z +1.
Term Electrons(int count) {
    return Make(Particle::Electron, -1, 0, count);
}
Term Positrons(int count) {
    return Make(Particle::Positron, 1, 0, count);
}
// Neutrons and protons are the nuclides (0, 1) and (1, 1), so their masses come from the table.
Term Neutrons(int count) {
    return Make(Particle::Nuclide, 0, 1, count);
}
Term Protons(int count) {
    return Make(Particle::Nuclide, 1, 1, count);
}
Term Alpha() {
    return Make(Particle::Nuclide, 2, 4);
}

// parent (+ captured electrons) -> emitted + the residual that balances Z
// and A, in its ground state; nullopt when no nucleus is left.
std::optional<Reaction> Breakup(const Species& parent, int captured,
                                std::span<const Term> emitted) {
    // The residual takes whatever Z and A are left. 60Co (Z 27) emitting one electron (Z -1)
    // leaves Z 28, A 60; 7Be with one captured electron leaves Z 3, A 7.
    Reaction reaction;
    reaction.form = ReactionForm::Decay;
    Term nucleus;
    nucleus.species = parent;
    reaction.initial.reserve(2);
    reaction.initial.push_back(nucleus);
    if (captured > 0) {
        reaction.initial.push_back(Electrons(captured));
    }
    reaction.final.reserve(emitted.size() + 1);  // and the residual
    reaction.final.assign(emitted.begin(), emitted.end());
    const Charges in = Sum(reaction.initial);
    const Charges out = Sum(reaction.final);
    // Nothing is left when A would fall below 1 or Z below 0: 4He emitting an alpha leaves A 0.
    if (in.A - out.A < 1 || in.Z - out.Z < 0) {
        return std::nullopt;
    }
    Term residual =
        Make(Particle::Nuclide, static_cast<int>(in.Z - out.Z), static_cast<int>(in.A - out.A));
    residual.derived = true;
    reaction.final.push_back(residual);
    return reaction;
}

// A separation energy is minus the Q of the breakup: Sn = -Q(parent -> n + residual). The value,
// quadrature value, constant, tabulated sign and mass-term coefficients flip; sigmas stay.
QValue Negated(QValue q) {
    q.keV = -q.keV;
    q.quadratureKeV = -q.quadratureKeV;
    q.sign = -q.sign;
    q.constantKeV = -q.constantKeV;
    for (MassTerm& t : q.combination) {
        t.coefficient = -t.coefficient;
    }
    return q;
}

// Raises a ground-state value by the isomer's excitation, with scale turning keV into the value's
// unit: 1 for keV values, 1e6 / u for the atomic mass. Ground states and unknown values come back
// as given.
ame::Measured WithExcitation(ame::Measured value, const Species& species, double scale) {
    if (species.isomer == ' ' || !value.known()) {
        return value;
    }
    // At scale 1 the sum is exact on the decimal grid; a scaled excitation is added as a plain
    // double.
    if (scale == 1.0) {
        DecimalSum sum;
        sum.Add(value.value);
        sum.Add(species.excitationKeV);
        value.value = sum.value();
    } else {
        value.value += species.excitationKeV * scale;
    }
    // Sigmas combine in quadrature, and an estimated excitation marks the whole value estimated.
    value.sigma = std::hypot(value.sigma, species.excitationSigmaKeV * scale);
    if (species.excitationEstimated) {
        value.flag = ame::Flag::Estimated;
    }
    return value;
}

struct Binding {
    ame::Measured total;
    ame::Measured perNucleon;
};

// B = Z ME(1H) + N ME(n) - ME, from the masses: AME's binding energy per
// nucleon is rounded (to whole keV where the mass is estimated), and A
// times it would carry that rounding A-fold. An isomer's mass excess holds
// its excitation, so its binding is less by it. Nullopt when the table
// lacks the neutron or hydrogen.
std::optional<Binding> BindingFromMasses(const ame::Table& table, int Z, int A,
                                         const ame::Measured& massExcess) {
    // For 4He, Z = N = 2: B = 2 ME(1H) + 2 ME(n) - ME(4He), summed exactly.
    const ame::MassEntry* hydrogen = table.Find(1, 1);
    const ame::MassEntry* neutron = table.Find(0, 1);
    if (hydrogen == nullptr || neutron == nullptr || !hydrogen->massExcess.known() ||
        !neutron->massExcess.known() || !massExcess.known() || A < 1) {
        return std::nullopt;
    }
    const int N = A - Z;
    DecimalSum sum;
    sum.Add(hydrogen->massExcess.value, Z);
    sum.Add(neutron->massExcess.value, N);
    sum.Add(massExcess.value, -1);
    // Both start as copies of the mass excess, keeping its flag; value and sigma are then
    // overwritten.
    Binding binding{massExcess, massExcess};
    binding.total.value = sum.value();
    // ME(1H) and ME(n) are one value each, counted Z and N times.
    binding.total.sigma =
        std::sqrt(std::pow(massExcess.sigma, 2) + std::pow(Z * hydrogen->massExcess.sigma, 2) +
                  std::pow(N * neutron->massExcess.sigma, 2));
    binding.total.sigmaPlaces = -1;
    binding.perNucleon = binding.total;
    // B / A rounded once: the exact decimal's count divided by 10^6 A, both
    // exact in a double.
    constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;
    // The exact count is used only while it stays below 2^53, where a double holds it exactly;
    // otherwise the already rounded total is divided.
    binding.perNucleon.value = sum.exact() && std::abs(sum.counts()) < kExactInDouble
                                   ? static_cast<double>(sum.counts()) / (DecimalSum::kScale * A)
                                   : binding.total.value / A;
    // The per-nucleon sigma is the total's divided by A.
    binding.perNucleon.sigma = binding.total.sigma / A;
    return binding;
}

// The beta step before a delayed emission: it must be open for the emission.
enum class FirstStep : unsigned char { None, BetaMinus, Capture };

// One computed mode: the electrons captured by the parent, the bodies emitted, its NUBASE names
// (the first preferred, the second an alias when not empty) and the beta step that must be open
// first.
struct DecayShape {
    DecayKind kind;
    std::string_view code;
    int captured;
    std::vector<Term> emitted;
    // NUBASE's modes for it: its EC is "EC" and its B+ "e+" alone, NUBASE's
    // "B+" being their sum (DecayBranchings.h). "B+p" and "B+A" count the
    // positron-delayed emissions with the capture-delayed ones.
    std::array<std::string_view, 2> nubaseModes;
    FirstStep firstStep = FirstStep::None;
    bool twoBodies = false;  // one body emitted beside the residual (a photon for IT)
};

// Built once on first call. This order is the order of the computed rows in Decays and of
// DecayCode's search. 2B+ has no NUBASE name because NUBASE's "2B+" is a sum, given out by
// ShareOutSum. Only A, p, n and IT are two-body, so only they get decay energies here.
const std::array<DecayShape, 17>& DecayShapes() {
    static const std::array<DecayShape, 17> shapes{{
        {DecayKind::BetaMinus, "B-", 0, {Electrons(1)}, {"B-", ""}},
        {DecayKind::ElectronCapture, "EC", 1, {}, {"EC", ""}},
        {DecayKind::BetaPlus, "B+", 0, {Positrons(1)}, {"e+", ""}},
        {DecayKind::Alpha, "A", 0, {Alpha()}, {"A", ""}, FirstStep::None, true},
        {DecayKind::DoubleBetaMinus, "2B-", 0, {Electrons(2)}, {"2B-", ""}},
        {DecayKind::DoubleElectronCapture, "2EC", 2, {}, {"2EC", ""}},
        {DecayKind::DoubleBetaPlus, "2B+", 0, {Positrons(2)}, {"", ""}},
        {DecayKind::Proton, "p", 0, {Protons(1)}, {"p", ""}, FirstStep::None, true},
        {DecayKind::TwoProton, "2p", 0, {Protons(2)}, {"2p", ""}},
        {DecayKind::Neutron, "n", 0, {Neutrons(1)}, {"n", ""}, FirstStep::None, true},
        {DecayKind::TwoNeutron, "2n", 0, {Neutrons(2)}, {"2n", ""}},
        {DecayKind::BetaMinusNeutron,
         "B-n",
         0,
         {Electrons(1), Neutrons(1)},
         {"B-n", ""},
         FirstStep::BetaMinus},
        {DecayKind::BetaMinusTwoNeutron,
         "B-2n",
         0,
         {Electrons(1), Neutrons(2)},
         {"B-2n", ""},
         FirstStep::BetaMinus},
        {DecayKind::ElectronCaptureProton,
         "ECp",
         1,
         {Protons(1)},
         {"B+p", "ECp"},
         FirstStep::Capture},
        {DecayKind::BetaMinusAlpha,
         "B-a",
         0,
         {Electrons(1), Alpha()},
         {"B-A", ""},
         FirstStep::BetaMinus},
        {DecayKind::ElectronCaptureAlpha, "ECa", 1, {Alpha()}, {"B+A", "ECA"}, FirstStep::Capture},
        {DecayKind::IsomericTransition, "IT", 0, {}, {"IT", ""}, FirstStep::None, true},
    }};
    return shapes;
}

// The sums NUBASE may give instead of the parts (DecayBranchings.h).
const SummedModes kCaptureAndPositron{DecayKind::ElectronCapture,
                                      DecayKind::BetaPlus,
                                      {"B+", "EC+B+"},
                                      "EC",
                                      "e+",
                                      DecayKind::CaptureAndPositronSum,
                                      "EC+B+"};
// With no names for the double parts, NUBASE's "2B+" is never split: it goes wholly to the 2EC row
// when the 2B+ row is missing, and otherwise to a sum row.
const SummedModes kDoubleCaptureAndPositron{DecayKind::DoubleElectronCapture,
                                            DecayKind::DoubleBetaPlus,
                                            {"2B+"},
                                            "",
                                            "",
                                            DecayKind::DoubleCaptureAndPositronSum,
                                            "2EC+2B+"};

// NUBASE modes the rows above and the sums stand for.
bool Computed(std::string_view mode) {
    // NUBASE's sums count as computed since ShareOutSum gives them out; any other name counts when
    // a shape lists it.
    if (mode == "B+" || mode == "EC+B+" || mode == "2B+") {
        return true;
    }
    return std::ranges::any_of(DecayShapes(), [mode](const DecayShape& shape) {
        return mode == shape.nubaseModes[0] || mode == shape.nubaseModes[1];
    });
}

bool Predicted(const ame::DecayMode& mode) {
    return mode.relation == "?";
}

}  // namespace

// Kinds outside the shape table (the sums, fission, clusters, others) give an empty code.
std::string_view DecayCode(DecayKind kind) {
    for (const DecayShape& shape : DecayShapes()) {
        if (shape.kind == kind) {
            return shape.code;
        }
    }
    return {};
}

std::string_view BasisName(BranchingBasis basis) {
    switch (basis) {
        case BranchingBasis::None:
            break;
        case BranchingBasis::Listed:
            return "listed";
        case BranchingBasis::Sum:
            return "sum";
        case BranchingBasis::InSum:
            return "in sum";
        case BranchingBasis::Derived:
            return "derived";
    }
    return {};
}

Result<NuclideProperties, Error> Engine::Properties(int Z, int A, char isomer,
                                                    PropertySet set) const {
    Species species{Particle::Nuclide, Z, A, isomer};
    // Once Resolve succeeds the table holds this Z and A with a known mass, so Find below returns
    // an entry.
    if (std::optional<Error> error = Resolve(species, 0)) {
        return *error;
    }
    const ame::MassEntry& entry = *table_.Find(Z, A);
    NuclideProperties properties;
    properties.Z = Z;
    properties.A = A;
    properties.isomer = isomer;
    properties.name = Name(species);
    // Every property of an isomer includes its excitation, so the binding computed from this
    // excess is smaller by it.
    properties.massExcess = WithExcitation(entry.massExcess, species, 1.0);
    if (const std::optional<Binding> binding =
            BindingFromMasses(table_, Z, A, properties.massExcess)) {
        properties.bindingTotal = binding->total;
        properties.bindingPerNucleon = binding->perNucleon;
    }
    // ME(Z, A) - ME(Z + 1, A) as AME evaluated it (its sigma holds the
    // correlation of the two masses); the isomer's lies higher by its
    // excitation, as Q(B-) does.
    properties.betaDecay = WithExcitation(entry.betaDecay, species, 1.0);
    properties.atomicMass = WithExcitation(entry.atomicMass, species, 1e6 / kAtomicMassUnitKeV);
    // Copies sigma and flag from the mass excess; the value becomes ME + A u, summed exactly.
    properties.atomicMassKeV = properties.massExcess;
    DecimalSum atomicMassKeV;
    atomicMassKeV.Add(properties.massExcess.value);
    atomicMassKeV.Add(kAtomicMassUnitKeV, A);
    properties.atomicMassKeV.value = atomicMassKeV.value();

    // The Q of the parent breaking up. A breakup with no residual, or a missing mass, leaves the
    // property empty rather than failing the call.
    auto energy = [&](int captured, std::span<const Term> emitted,
                      bool separation) -> std::optional<QValue> {
        const std::optional<Reaction> reaction = Breakup(species, captured, emitted);
        if (!reaction) {
            return std::nullopt;
        }
        Result<QValue, Error> q = Q(*reaction);
        if (!q) {
            return std::nullopt;
        }
        return separation ? Negated(std::move(q).value()) : std::move(q).value();
    };
    // Separations are negated breakup Qs, while Qalpha keeps the Q's sign.
    properties.Sn = energy(0, std::array{Neutrons(1)}, true);
    properties.Sp = energy(0, std::array{Protons(1)}, true);
    properties.S2n = energy(0, std::array{Neutrons(2)}, true);
    properties.S2p = energy(0, std::array{Protons(2)}, true);
    properties.Qalpha = energy(0, std::array{Alpha()}, false);
    const bool all = set == PropertySet::All;
    // The beta-minus and capture Qs are computed only for the full set.
    if (all) {
        properties.QbetaMinus = energy(0, std::array{Electrons(1)}, false);
        // Electron capture: one electron taken in, nothing emitted, and a residual one Z lower.
        properties.QEC = energy(1, {}, false);
    }

    // A NUBASE that fails to load fails the whole call, even for a ground state. A missing NUBASE
    // only leaves state and states empty.
    const auto nubase = Nubase();
    if (!nubase) {
        return Error{ErrorKind::NoNubase, 0,
                     fmt::format("the half-life and decays of {} are in NUBASE2020: {}",
                                 properties.name, nubase.error())};
    }
    if (*nubase != nullptr) {
        if (const ame::NuclearState* state = (*nubase)->Find(Z, A, isomer)) {
            properties.state = *state;
        }
        if (all) {
            // The states NUBASE gives for this Z and A.
            const std::span<const ame::NuclearState> states = (*nubase)->StatesOf(Z, A);
            properties.states.assign(states.begin(), states.end());
        }
    }
    return properties;
}

std::optional<DecayEnergies> Engine::TwoBodyEnergies(const Reaction& reaction,
                                                     const QValue& q) const {
    // The residual is the last term, the emitted body the one before (a
    // photon for an isomer's transition to its ground state).
    const Species& residual = reaction.final.back().species;
    // An isomeric transition has only the residual, so its emitted body is a photon of mass 0.
    const Species emitted =
        reaction.final.size() > 1 ? reaction.final.front().species : Species{Particle::Gamma, 0, 0};
    const std::optional<double> residualMass = MassKeV(residual);
    const std::optional<double> emittedMass = MassKeV(emitted);
    if (!residualMass || !emittedMass) {
        return std::nullopt;
    }
    // Bare nuclei: the atomic masses less their electrons.
    const double m2 = *residualMass - residual.Z * kElectronMassKeV;
    const double m1 = emitted.IsNuclide() ? *emittedMass - emitted.Z * kElectronMassKeV : 0.0;
    const TwoBodyShares shares = ShareOfQ(m1, m2, q.keV);
    // Q's sigma carried through, Q moved by +-sigma.
    const TwoBodyShares above = ShareOfQ(m1, m2, q.keV + q.sigmaKeV);
    const TwoBodyShares below = ShareOfQ(m1, m2, q.keV - q.sigmaKeV);
    DecayEnergies energies;
    energies.emittedKeV = shares.emittedKeV;
    energies.recoilKeV = shares.recoilKeV;
    energies.emittedSigmaKeV = (above.emittedKeV - below.emittedKeV) / 2.0;
    energies.recoilSigmaKeV = (above.recoilKeV - below.recoilKeV) / 2.0;
    return energies;
}

Result<std::vector<Decay>, Error> Engine::Decays(int Z, int A, char isomer) const {
    Species parent{Particle::Nuclide, Z, A, isomer};
    if (std::optional<Error> error = Resolve(parent, 0)) {
        // Resolve fills an isomer's excitation, which every Q below includes.
        return *error;
    }
    const auto nubase = Nubase();
    // A NUBASE that fails to load fails the call. Without NUBASE, state stays null and only
    // computed rows, with no branchings, are returned.
    if (!nubase) {
        return Error{ErrorKind::NoNubase, 0,
                     fmt::format("which decays of {} are observed is in NUBASE2020: {}",
                                 Name(parent), nubase.error())};
    }
    const ame::NuclearState* state = *nubase == nullptr ? nullptr : (*nubase)->Find(Z, A, isomer);
    // The Q of a plain breakup, or nullopt when there is no residual or a mass is missing; it is
    // used for the beta step before a delayed emission.
    auto openQ = [&](int captured, std::span<const Term> emitted) -> std::optional<QValue> {
        const std::optional<Reaction> reaction = Breakup(parent, captured, emitted);
        if (!reaction) {
            return std::nullopt;
        }
        Result<QValue, Error> q = Q(*reaction);
        return q ? std::optional<QValue>(q.value()) : std::nullopt;
    };
    std::vector<Decay> decays;
    for (const DecayShape& shape : DecayShapes()) {
        // IT is considered only for an isomer.
        if (shape.kind == DecayKind::IsomericTransition && isomer == ' ') {
            continue;
        }
        const std::optional<Reaction> reaction = Breakup(parent, shape.captured, shape.emitted);
        if (!reaction) {
            continue;
        }
        Result<QValue, Error> q = Q(*reaction);
        // Only open modes are kept: a missing mass drops the mode silently, just as Q <= 0 does.
        if (!q || q->keV <= 0.0) {
            continue;
        }
        if (shape.firstStep != FirstStep::None) {
            const bool capture = shape.firstStep == FirstStep::Capture;
            const std::optional<QValue> first =
                openQ(capture ? 1 : 0, capture ? std::vector<Term>{} : std::vector{Electrons(1)});
            if (first && first->keV <= 0.0) {
                continue;  // the beta step before the emission is closed
            }
        }
        Decay decay;
        decay.kind = shape.kind;
        decay.code = std::string(shape.code);
        decay.reaction = *reaction;
        // The code goes into the reaction too, so the reaction reads back with its mode.
        decay.reaction->decayCode = decay.code;
        decay.q = q.value();
        if (shape.twoBodies) {
            decay.energies = TwoBodyEnergies(*decay.reaction, *decay.q);
        }
        if (state != nullptr) {
            // The first NUBASE name wins; the alias counts only when it is not empty, so an empty
            // name never matches.
            if (const ame::DecayMode* mode = EntryOf(*state, {shape.nubaseModes[0]})) {
                decay.nubase = *mode;
            } else if (const ame::DecayMode* alias = EntryOf(*state, {shape.nubaseModes[1]});
                       alias != nullptr && !shape.nubaseModes[1].empty()) {
                decay.nubase = *alias;
            }
            if (decay.nubase) {
                decay.observed = !Predicted(*decay.nubase);
                decay.basis = BranchingBasis::Listed;
            }
        }
        decays.push_back(std::move(decay));
    }
    if (state == nullptr) {
        return decays;
    }
    // Runs after every row holds its listed entry, since ShareOutSum tells filled parts from empty
    // ones by it. The single sum runs before the double one, and each may insert a row.
    ShareOutSum(decays, *state, kCaptureAndPositron);
    ShareOutSum(decays, *state, kDoubleCaptureAndPositron);
    // What NUBASE lists beyond the computed modes, in its order.
    for (const ame::DecayMode& mode : state->decays) {
        // Empty names are skipped before Computed, which would match "" against the shapes' empty
        // aliases. "IS" entries and modes already given out are skipped too.
        if (mode.mode.empty() || mode.mode == "IS" || Computed(mode.mode)) {
            continue;
        }
        Decay decay;
        decay.code = mode.mode;
        decay.kind = DecayKind::Other;
        decay.observed = !Predicted(mode);
        decay.nubase = mode;
        decay.basis = BranchingBasis::Listed;
        // Any name ending in SF is fission: "SF", "B-SF", "B+SF".
        if (mode.mode.ends_with("SF")) {
            decay.kind = DecayKind::SpontaneousFission;
        } else if (Result<Species, Error> cluster = ParseSpecies(mode.mode);
                   cluster && cluster->IsNuclide() && cluster->isomer == ' ' && cluster->A > 0) {
            decay.kind = DecayKind::Cluster;
            if (std::optional<Reaction> reaction = Breakup(
                    parent, 0, std::array{Make(Particle::Nuclide, cluster->Z, cluster->A)})) {
                if (Result<QValue, Error> q = Q(*reaction)) {
                    reaction->decayCode = decay.code;
                    decay.reaction = std::move(reaction);
                    decay.q = q.value();
                    // A cluster decay has two bodies, so it gets energies as the alpha does.
                    decay.energies = TwoBodyEnergies(*decay.reaction, *decay.q);
                }
            }
        }
        decays.push_back(std::move(decay));
    }
    return decays;
}

}  // namespace nuk::reaction
