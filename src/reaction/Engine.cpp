/*
 * Turns parsed notation into numbers against a mass table held by reference. Parse and
 * ParseNuclide check every nuclide through Resolve, which also fills an isomer's excitation from
 * NUBASE. Q sums mass excesses and excitations on an exact decimal grid, then prefers a tabulated
 * reaction energy when one covers the combination, else the masses in quadrature. Threshold moves
 * that Q by the charge states before computing the lab threshold. NUBASE is reached only through
 * Nubase(), which may load it on first use, and Resolve asks for it only for an isomer named by
 * letter, so ground states and "*" isomers never wait for it.
 */
#include "reaction/Engine.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "format/DecimalSum.h"
#include "reaction/Combination.h"
#include "reaction/TabulatedEnergy.h"
#include "reaction/TypedText.h"

namespace nuk::reaction {

namespace {

// The table is keyed by Z and A alone, so its errors name the ground nuclide without isomer or
// excitation.
std::string GroundName(const Species& species) {
    Species ground = species;
    ground.isomer = ' ';
    ground.excitationKeV = 0.0;
    return Name(ground);
}

}  // namespace

// A ready NUBASE is wrapped in a loader that just returns it, so both constructors answer through
// the same access. A null pointer leaves nubase_ empty.
Engine::Engine(const ame::Table& table, const ame::Nubase* nubase, ChargeStates charges)
    : table_(table), charges_(charges) {
    if (nubase != nullptr) {
        nubase_ =
            NubaseAccess{[nubase]() -> Result<const ame::Nubase*, std::string> { return nubase; },
                         nubase->source()};
    }
}

Engine::Engine(const ame::Table& table, NubaseAccess nubase, ChargeStates charges)
    : table_(table), nubase_(std::move(nubase)), charges_(charges) {}

// Callers tell three outcomes apart: no NUBASE configured gives success with nullptr, a failed
// load gives the error text, and otherwise the loaded tables are returned.
Result<const ame::Nubase*, std::string> Engine::Nubase() const {
    if (!nubase_) {
        return static_cast<const ame::Nubase*>(nullptr);
    }
    return nubase_->load();
}

std::string Engine::InTable() const {
    const std::string& edition = table_.provenance().edition;
    return edition.empty() ? "in the table" : fmt::format("in the table ({})", edition);
}

// Photons, electrons and positrons pass untouched. A nuclide must be in the table with a known
// mass; only then is an isomer looked up, and its excitation, sigma and estimated flag are written
// into species for Q to use.
std::optional<Error> Engine::Resolve(Species& species, std::size_t position) const {
    if (species.kind != Particle::Nuclide) {
        return std::nullopt;
    }
    const ame::MassEntry* entry = table_.Find(species.Z, species.A);
    if (entry == nullptr) {
        return Error{ErrorKind::NotInTable, position,
                     fmt::format("{} is not {}", GroundName(species), InTable())};
    }
    if (!entry->massExcess.known()) {
        return Error{ErrorKind::NotInTable, position,
                     fmt::format("{} has no mass {}", GroundName(species), InTable())};
    }
    // ' ' is the ground state and '*' an isomer whose excitation is given with it, so neither
    // needs NUBASE.
    if (species.isomer == ' ' || species.isomer == '*') {
        return std::nullopt;
    }
    const std::string name = Name(species);
    const auto nubase = Nubase();
    if (!nubase) {
        return Error{
            ErrorKind::NoNubase, position,
            fmt::format("{} needs NUBASE2020 for its excitation energy: {}", name, nubase.error())};
    }
    // Success with nullptr means the engine was built without NUBASE, unlike the failed load
    // caught above.
    if (*nubase == nullptr) {
        return Error{ErrorKind::UnknownIsomer, position,
                     fmt::format("{} needs NUBASE2020 for its excitation energy, and it is "
                                 "not loaded",
                                 name)};
    }
    const ame::NuclearState* state = (*nubase)->Find(species.Z, species.A, species.isomer);
    if (state == nullptr) {
        return Error{ErrorKind::UnknownIsomer, position,
                     fmt::format("{} is not an isomer known to NUBASE2020", name)};
    }
    if (state->nonExistent) {
        return Error{ErrorKind::UnknownIsomer, position,
                     fmt::format("{} does not exist (NUBASE2020)", name)};
    }
    if (!state->excitation.known()) {
        return Error{ErrorKind::UnknownIsomer, position,
                     fmt::format("NUBASE2020 gives no excitation energy for {}", name)};
    }
    species.excitationKeV = state->excitation.value;
    species.excitationSigmaKeV = state->excitation.sigma;
    species.excitationEstimated = state->excitation.estimated();
    return std::nullopt;
}

Result<Reaction, Error> Engine::Parse(std::string_view text) const {
    Result<Reaction, Error> parsed = ParseNotation(text);
    if (!parsed) {
        return parsed;
    }
    Reaction& reaction = parsed.value();
    for (std::vector<Term>* side : {&reaction.initial, &reaction.final}) {
        for (Term& term : *side) {
            // A term without a recorded position is reported at the end of the text. The first
            // failing term, initial side first, ends the parse.
            const std::size_t position = term.position == kNoPosition ? text.size() : term.position;
            if (std::optional<Error> error = Resolve(term.species, position)) {
                return *error;
            }
        }
    }
    return parsed;
}

Result<Species, Error> Engine::ParseNuclide(std::string_view text) const {
    Result<Species, Error> parsed = ParseSpecies(text);
    if (!parsed) {
        return parsed;
    }
    // Where the nuclide starts as typed, past blanks of any kind.
    const PlainText plain = Plain(text);
    // All-blank input reports offset 0. Otherwise the first non-blank of the plain text is mapped
    // back to its offset in the text as typed.
    const std::size_t start = plain.text.find_first_not_of(" \t");
    if (std::optional<Error> error =
            Resolve(parsed.value(), start == std::string::npos ? 0 : plain.OriginOf(start))) {
        return *error;
    }
    return parsed;
}

// Atomic masses: A u plus the mass excess plus any excitation, so 12C, whose excess is 0, weighs
// exactly 12 u.
std::optional<double> Engine::MassKeV(const Species& species) const {
    switch (species.kind) {
        case Particle::Gamma:
            return 0.0;
        case Particle::Electron:
        case Particle::Positron:
            return kElectronMassKeV;
        case Particle::Nuclide:
            break;
    }
    const ame::MassEntry* entry = table_.Find(species.Z, species.A);
    if (entry == nullptr || !entry->massExcess.known()) {
        return std::nullopt;
    }
    return species.A * kAtomicMassUnitKeV + entry->massExcess.value + species.excitationKeV;
}

namespace {

// The net coefficient of one excited species over both sides of a reaction.
struct Excitation {
    Species species;
    int coefficient = 0;
};

}  // namespace

Result<QValue, Error> Engine::Q(const Reaction& reaction) const {
    QValue q;
    // Every value is summed exactly on a decimal grid and rounded once.
    DecimalSum constant;
    std::vector<Excitation> excitations;
    q.combination.reserve(reaction.initial.size() + reaction.final.size());
    // Initial terms count +1 and final terms -1 times their count, so Q is the initial mass
    // excesses less the final ones.
    for (int sign : {1, -1}) {
        for (const Term& term : sign > 0 ? reaction.initial : reaction.final) {
            const int coefficient = sign * term.count;
            switch (term.species.kind) {
                case Particle::Nuclide:
                    AddTerm(q.combination, term.species.Z, term.species.A, coefficient);
                    // Every isomer, NUBASE's or written, is summed apart by species so that one on
                    // both sides cancels: 60Co* in and out gives coefficient 0 and is skipped
                    // below.
                    if (term.species.isomer != ' ') {
                        auto same = std::find_if(
                            excitations.begin(), excitations.end(),
                            [&](const Excitation& e) { return e.species == term.species; });
                        if (same == excitations.end()) {
                            excitations.push_back({term.species, coefficient});
                        } else {
                            same->coefficient += coefficient;
                        }
                    }
                    break;
                case Particle::Positron:
                    // With atomic masses a free e+ weighs 2 m_e c^2, a free e- nothing.
                    constant.Add(kElectronMassKeV, 2 * coefficient);
                    break;
                case Particle::Electron:
                case Particle::Gamma:
                    break;
            }
        }
    }
    double constantVariance = 0.0;
    bool excitationEstimated = false;
    for (const Excitation& e : excitations) {
        if (e.coefficient == 0) {
            continue;
        }
        // An excitation adds to the mass of its side, so an excited parent raises Q by it.
        constant.Add(e.species.excitationKeV, e.coefficient);
        // Records where the excitation came from: written in the notation, or by name from NUBASE.
        if (e.species.isomer == '*') {
            q.writtenExcitation = true;
        } else {
            q.nubaseExcitations.push_back(Name(e.species));
        }
        // Each excitation's sigma is scaled by its coefficient and added in quadrature, as if the
        // excitations were independent.
        constantVariance += std::pow(e.coefficient * e.species.excitationSigmaKeV, 2);
        excitationEstimated = excitationEstimated || e.species.excitationEstimated;
    }
    q.constantKeV = constant.value();
    q.constantSigmaKeV = std::sqrt(constantVariance);

    // Starting from the constant makes quadratureKeV the full Q, not only its mass part.
    DecimalSum massSum = constant;
    double massVariance = 0.0;
    bool massEstimated = false;
    for (const MassTerm& t : q.combination) {
        const ame::MassEntry* entry = table_.Find(t.Z, t.A);
        // Offset 0, since the merged combination no longer maps to a typed position.
        if (entry == nullptr || !entry->massExcess.known()) {
            const Species species{Particle::Nuclide, t.Z, t.A};
            return Error{
                ErrorKind::NotInTable, 0,
                fmt::format("{} {}", Name(species),
                            entry == nullptr ? "is not " + InTable() : "has no mass " + InTable())};
        }
        massSum.Add(entry->massExcess.value, t.coefficient);
        // Mass sigmas add in quadrature as independent values; a tabulated energy, used below
        // where one is found, brings its own sigma instead.
        massVariance += std::pow(t.coefficient * entry->massExcess.sigma, 2);
        massEstimated = massEstimated || entry->massExcess.estimated();
    }
    q.quadratureKeV = massSum.value();
    q.exactSum = massSum.exact();
    q.quadratureSigmaKeV = std::sqrt(massVariance + constantVariance);
    q.quadratureEstimated = massEstimated || excitationEstimated;

    // With no mass term left, Q is the excitation constant alone and carries only its sigma.
    if (q.combination.empty()) {
        q.source = SigmaSource::Exact;
        q.keV = q.constantKeV;
        q.sigmaKeV = q.constantSigmaKeV;
        q.estimated = excitationEstimated;
        return q;
    }

    // A tabulated quantity for part of the combination; the remaining mass terms come back as a
    // remainder with its own variance.
    const std::optional<TabulatedMatch> best = BestTabulatedEnergy(table_, q.combination);
    if (!best) {
        q.source = SigmaSource::Quadrature;
        q.keV = q.quadratureKeV;
        q.sigmaKeV = q.quadratureSigmaKeV;
        q.estimated = q.quadratureEstimated;
        return q;
    }
    // An empty quantity means the table's beta-decay column; otherwise it is a reaction-energy
    // quantity at its Z and A.
    q.source = best->quantity ? SigmaSource::ReactionTable : SigmaSource::BetaColumn;
    q.quantity = best->quantity;
    q.quantityZ = best->Z;
    q.quantityA = best->A;
    q.sign = best->sign;
    q.tabulatedKeV = best->tabulated.value;
    q.tabulatedSigmaKeV = best->tabulated.sigma;
    if (q.tabulatedSigmaKeV == 0.0) {
        // A printed "0.00" is no claim of an exact value.
        const double own = QuadratureSigmaOf(best->quantity, best->Z, best->A);
        // Only a nonzero quadrature sigma replaces the zero, as a bound from it and the size of
        // the last printed digit, and the flag records that.
        if (own > 0.0) {
            q.tabulatedSigmaKeV = TabulatedSigmaBound(own, best->tabulated.SigmaLastDigit());
            q.tabulatedSigmaBelowLastDigit = true;
        }
    }
    // Q = constant + sign × tabulated + remainder, summed exactly again.
    DecimalSum sum = constant;
    sum.Add(best->tabulated.value, best->sign);
    sum.Add(best->remainder);
    q.keV = sum.value();
    // Exact only if both the quadrature sum and this one stayed on the grid.
    q.exactSum = q.exactSum && sum.exact();
    // Tabulated, remainder and excitation sigmas combined in quadrature.
    q.sigmaKeV = std::sqrt(q.tabulatedSigmaKeV * q.tabulatedSigmaKeV + best->remainderVariance +
                           constantVariance);
    q.estimated = best->tabulated.estimated() || best->remainderEstimated || excitationEstimated;
    return q;
}

// Rebuilds the mass terms behind a tabulated quantity and adds their sigmas in quadrature. An
// unknown shape gives 0, which leaves the tabulated zero in place, and terms missing from the
// table are skipped.
double Engine::QuadratureSigmaOf(std::optional<ame::ReactionEnergy> quantity, int Z, int A) const {
    Shape shape;
    if (!ShapeAt(quantity, Z, A, shape)) {
        return 0.0;
    }
    double variance = 0.0;
    for (std::size_t i = 0; i < shape.size; ++i) {
        const MassTerm& t = shape.terms[i];
        if (const ame::MassEntry* entry = table_.Find(t.Z, t.A)) {
            variance += std::pow(t.coefficient * entry->massExcess.sigma, 2);
        }
    }
    return std::sqrt(variance);
}

std::optional<ThresholdEnergy> Engine::Threshold(const Reaction& reaction, const QValue& q) const {
    // Decays, and reactions without a marked projectile and target, have no threshold.
    if (reaction.IsDecay() || !reaction.projectile || !reaction.target) {
        return std::nullopt;
    }
    // The beam in its charge state on a neutral target atom; the products
    // bare but for the residual, which keeps the electrons. Their masses
    // cancel from Q, their bindings do not.
    const Species& beam = reaction.initial[*reaction.projectile].species;
    // Atomic masses, or nullopt when either is missing from the table.
    const std::optional<double> beamAtom = MassKeV(beam);
    const std::optional<double> target = MassKeV(reaction.initial[*reaction.target].species);
    if (!beamAtom || !target) {
        return std::nullopt;
    }
    // A copy is shifted by the electron bindings of the charge states, leaving the caller's Q
    // unchanged.
    QValue charged = q;
    charged.keV += ChargeStateQShiftKeV(reaction, charges_);
    // The beam's atomic mass is turned into its charge-state mass before the threshold is
    // computed.
    return ThresholdFromMasses(BeamMassKeV(*beamAtom, beam, charges_), *target, charged);
}

EngineProvenance Engine::provenance() const {
    EngineProvenance provenance;
    provenance.table = table_.provenance();
    if (nubase_) {
        provenance.nubase = nubase_->source;  // none for a file that could not be read
    }
    provenance.constants = kConstantsName;
    return provenance;
}

}  // namespace nuk::reaction
