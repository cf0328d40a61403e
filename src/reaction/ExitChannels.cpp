/*
 * Builds a survey of the exit channels of a two-body nuclear reaction. The entrance channel is
 * parsed from either "beam + target" or "target(beam,*)" text, and the emitted-particle set from a
 * blank- or comma-separated list. SurveyChannels checks the limits, takes the masses and the beam
 * kinematics, and adds the fusion channel (a lone photon, with the compound nucleus as residual).
 * It then has Survey walk every multiset of emitted particles, turn each into a Reaction with a Q
 * value, threshold and Coulomb barriers, and sorts the result by Q. Residuals with no known mass,
 * or with no Q value, are counted as skipped rather than failing the survey.
 */
#include "reaction/ExitChannels.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "format/TextHelpers.h"
#include "reaction/BeamEnergy.h"
#include "reaction/ReactionKinematics.h"

namespace nuk::reaction {

namespace {

// Upper bound on maxEjectiles accepted by SurveyChannels, which also keeps the recursion depth of
// a survey and the multiset count small.
constexpr int kMostEjectiles = 10;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A slice of the input together with its offset in the whole text, so that errors found inside the
// slice can be reported at their position in the original string.
struct Piece {
    std::string_view text;
    std::size_t start = 0;
};

// The text between begin and end without surrounding blanks.
Piece Trimmed(std::string_view text, std::size_t begin, std::size_t end) {
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return {text.substr(begin, end - begin), begin};
}

// Parses one side of the entrance channel with the engine's nuclide parser. An error from that
// parser is shifted by piece.start, so its position counts from the start of the full entrance
// text. A parsed species that is not a nuclide, such as a photon, is rejected with the role in the
// message.
Result<Species, Error> Nucleus(const Engine& engine, Piece piece, std::string_view role) {
    if (piece.text.empty()) {
        return Error{ErrorKind::Syntax, piece.start, fmt::format("expected the {}", role)};
    }
    Result<Species, Error> species = engine.ParseNuclide(piece.text);
    if (!species) {
        Error error = species.error();
        error.position += piece.start;
        return error;
    }
    if (!species->IsNuclide()) {
        return Error{ErrorKind::Syntax, piece.start,
                     fmt::format("the {} must be a nucleus or a nucleon, not {}", role,
                                 Name(species.value()))};
    }
    return species;
}

// Orders by mass number first and charge second, so a particle with the same A but higher Z counts
// as heavier.
bool Heavier(const Species& a, int Z, int A) {
    return std::tie(a.A, a.Z) > std::tie(A, Z);
}

}  // namespace

// Two forms are accepted. When a '(' is present, the target comes before it, the beam sits between
// '(' and ',', and the exit slot must be empty or "*". Otherwise the text splits at the first '+',
// so "p + 58Ni" gives beam p and target 58Ni. The beam is parsed before the target, so a fault in
// both is reported for the beam.
Result<Entrance, Error> ParseEntrance(const Engine& engine, std::string_view text) {
    const std::size_t open = text.find('(');
    Piece beam;
    Piece target;
    if (open != std::string_view::npos) {
        // Both searches start at '(' so that a comma or ')' earlier in the text is ignored.
        const std::size_t comma = text.find(',', open);
        const std::size_t close = text.find(')', open);
        if (close == std::string_view::npos) {
            return Error{ErrorKind::Syntax, text.size(), "expected \")\""};
        }
        // A comma that only appears after ')' belongs outside the parentheses, so it counts as
        // missing.
        if (comma == std::string_view::npos || comma > close) {
            return Error{ErrorKind::Syntax, close,
                         "expected \",*\" after the beam, as in 58Ni(p,*)"};
        }
        const Piece rest = Trimmed(text, comma + 1, close);
        if (!rest.text.empty() && rest.text != "*") {
            return Error{ErrorKind::Syntax, rest.start,
                         "the exit channels are what is searched for: write \"*\", as in "
                         "58Ni(p,*)"};
        }
        const Piece after = Trimmed(text, close + 1, text.size());
        if (!after.text.empty()) {
            return Error{ErrorKind::Syntax, after.start,
                         "nothing may follow \")\": the residuals are worked out"};
        }
        target = Trimmed(text, 0, open);
        beam = Trimmed(text, open + 1, comma);
    } else {
        const std::size_t plus = text.find('+');
        if (plus == std::string_view::npos) {
            const Piece whole = Trimmed(text, 0, text.size());
            return Error{ErrorKind::Syntax, whole.start + whole.text.size(),
                         "expected a beam and a target, as in \"p + 58Ni\" or \"58Ni(p,*)\""};
        }
        beam = Trimmed(text, 0, plus);
        target = Trimmed(text, plus + 1, text.size());
        // The beam piece ends at the first '+', so any further '+' can only lie in the target
        // piece; the reported position is its offset in the whole text.
        if (target.text.find('+') != std::string_view::npos) {
            return Error{ErrorKind::Syntax, target.start + target.text.find('+'),
                         "an entrance channel has two particles: the beam and the target"};
        }
    }
    Result<Species, Error> projectile = Nucleus(engine, beam, "beam");
    if (!projectile) {
        return projectile.error();
    }
    Result<Species, Error> nucleus = Nucleus(engine, target, "target");
    if (!nucleus) {
        return nucleus.error();
    }
    return Entrance{projectile.value(), nucleus.value()};
}

// Listed as (Z, A) pairs: the neutron, the proton, the three hydrogen and helium isotopes with A 2
// to 4, and 4He.
std::vector<Species> DefaultParticleSet() {
    return {{Particle::Nuclide, 0, 1}, {Particle::Nuclide, 1, 1}, {Particle::Nuclide, 1, 2},
            {Particle::Nuclide, 1, 3}, {Particle::Nuclide, 2, 3}, {Particle::Nuclide, 2, 4}};
}

// Walks the text token by token; blanks and commas both separate tokens, and runs of them are
// skipped together. Each token must be a ground-state nuclide that is not already listed. An empty
// or separator-only list is an error placed at the end of the text.
Result<std::vector<Species>, Error> ParseParticleSet(std::string_view text) {
    std::vector<Species> particles;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && (IsBlank(text[i]) || text[i] == ',')) {
            ++i;
        }
        if (i >= text.size()) {
            break;
        }
        std::size_t end = i;
        while (end < text.size() && !IsBlank(text[end]) && text[end] != ',') {
            ++end;
        }
        Result<Species, Error> species = ParseSpecies(text.substr(i, end - i));
        if (!species) {
            Error error = species.error();
            // ParseSpecies sees only the token, so its error position is moved by the token's
            // start i.
            error.position += i;
            return error;
        }
        if (!species->IsNuclide()) {
            return Error{ErrorKind::Syntax, i,
                         fmt::format("{} cannot be emitted here: the photon comes with the "
                                     "fused system, electrons with decays",
                                     Name(species.value()))};
        }
        if (species->isomer != ' ') {
            return Error{ErrorKind::Syntax, i, "emitted particles are in their ground state"};
        }
        if (std::find(particles.begin(), particles.end(), species.value()) != particles.end()) {
            return Error{ErrorKind::Syntax, i,
                         fmt::format("{} is named twice", Name(species.value(), true))};
        }
        particles.push_back(species.value());
        i = end;
    }
    if (particles.empty()) {
        return Error{ErrorKind::Syntax, text.size(), "expected at least one particle"};
    }
    return particles;
}

// True only for the channel SurveyChannels adds first, whose single ejectile is a photon.
bool ExitChannel::fusion() const {
    return ejectiles.size() == 1 && ejectiles.front().species.kind == Particle::Gamma;
}

// A channel counts as open when it releases energy, or when a beam energy was given and the energy
// available above the Q value is not negative.
bool ExitChannel::open() const {
    return q.keV >= 0.0 || (availableKeV && *availableKeV >= 0.0);
}

// Adds the multiplicities of nuclide terms only, so the fusion channel's photon counts as zero.
int ExitChannel::ejectileCount() const {
    int count = 0;
    for (const Term& term : ejectiles) {
        if (term.species.IsNuclide()) {
            count += term.count;
        }
    }
    return count;
}

std::string ExitChannel::label() const {
    // Light particles read back written together ("2np"); anything heavier
    // needs separators ("n, 6Li").
    const bool light = std::all_of(ejectiles.begin(), ejectiles.end(), [](const Term& term) {
        return !term.species.IsNuclide() || term.species.A <= 4;
    });
    std::string text;
    for (const Term& term : ejectiles) {
        // Separators are written only between terms, never before the first one.
        if (!light && !text.empty()) {
            text += ", ";
        }
        const std::string name = Name(term.species, true);
        if (term.count != 1) {
            text += std::to_string(term.count);
            // A space keeps a count from running into a name that starts with a digit: two 6Li
            // read "2 6Li", while two neutrons read "2n".
            if (IsAsciiDigit(name.front())) {
                text += ' ';
            }
        }
        text += name;
    }
    return text;
}

// Written as target(beam,label)residual; it relies on Add placing the projectile at initial[0] and
// the target at initial[1].
std::string ExitChannel::notation() const {
    return fmt::format("{}({},{}){}", Name(reaction.initial[1].species),
                       Name(reaction.initial[0].species, true), label(), Name(residual));
}

// Counts the non-empty multisets of at most maxEjectiles items drawn from kinds particle kinds.
// For kinds 2 and maxEjectiles 2 the loop gives 1*3/1 = 3, then 3*4/2 = 6; subtracting 1 leaves 5,
// which are a, b, aa, ab and bb.
std::size_t EjectileMultisetCount(std::size_t kinds, int maxEjectiles) {
    // C(n + K, K) by the product formula, exact at every step.
    std::size_t count = 1;
    for (int k = 1; k <= maxEjectiles; ++k) {
        count = count * (kinds + static_cast<std::size_t>(k)) / static_cast<std::size_t>(k);
    }
    // The loop counts the empty multiset too, and that one is no exit channel.
    return count - 1;
}

namespace {

// Enumerates the candidate exit channels and appends each channel to the ChannelSurvey it
// references. counts_ holds the multiplicity of each entry of options.particles along the current
// recursion path. result_.compound and the entrance must be set before Enumerate runs.
class Survey {
public:
    Survey(const Engine& engine, const SurveyOptions& options, ChannelSurvey& result)
        : engine_(engine),
          options_(options),
          result_(result),
          counts_(options.particles.size(), 0) {}

    // Every multiset of 1..K particles from kinds [kind, end).
    void Enumerate(std::size_t kind, int left) {
        // left equals maxEjectiles only when every count is zero, so the empty multiset is never
        // emitted.
        if (kind == counts_.size()) {
            if (left < options_.maxEjectiles) {
                Emit();
            }
            return;
        }
        // Each kind takes 0..left copies and the rest of the budget passes to the next kind. Every
        // multiset is therefore reached exactly once.
        for (int n = 0; n <= left; ++n) {
            counts_[kind] = n;
            Enumerate(kind + 1, left - n);
        }
        // Resets the slot so that a sibling branch higher up does not see this kind's last count.
        counts_[kind] = 0;
    }

    // Turns one set of ejectiles and the residual (Z, A) into a full ExitChannel. A residual with
    // no tabulated mass excess, or a reaction whose Q value the engine cannot compute, is recorded
    // through Skip instead.
    void Add(std::vector<Term> ejectiles, int Z, int A) {
        const ame::MassEntry* entry = engine_.table().Find(Z, A);
        Species residual{Particle::Nuclide, Z, A};
        if (entry == nullptr || !entry->massExcess.known()) {
            Skip(residual);
            return;
        }
        ExitChannel channel;
        channel.residual = residual;
        channel.ejectiles = std::move(ejectiles);
        Reaction& reaction = channel.reaction;
        reaction.form = ReactionForm::Compact;
        // Projectile at index 0 and target at index 1; notation() and CompoundExcitationKeV read
        // them in this order.
        reaction.initial = {Term{1, result_.entrance.projectile}, Term{1, result_.entrance.target}};
        reaction.projectile = 0;
        reaction.target = 1;
        reaction.final = channel.ejectiles;
        Term residualTerm{1, residual};
        // The residual is marked derived because the survey worked it out rather than taking it
        // from user text.
        residualTerm.derived = true;
        reaction.final.push_back(residualTerm);
        Result<QValue, Error> q = engine_.Q(reaction);
        if (!q) {
            Skip(residual);
            return;
        }
        channel.q = std::move(q.value());
        channel.threshold = engine_.Threshold(reaction, channel.q);
        for (const Term& term : channel.ejectiles) {
            // A barrier needs two charges, so neutrons and an uncharged residual get none.
            if (term.species.IsNuclide() && term.species.Z > 0 && Z > 0) {
                channel.barriers.push_back(
                    {term.species, CoulombBarrierKeV(term.species.Z, term.species.A, Z, A)});
            }
        }
        // beamKeV and centreOfMassKeV are set together in SurveyChannels, which is what makes
        // Beam() valid here.
        if (result_.beamKeV) {
            channel.availableKeV = AvailableKeV(Beam(), channel.q);
        }
        result_.channels.push_back(std::move(channel));
    }

private:
    // Subtracts the current counts from the compound nucleus to get the residual, then drops
    // impossible residuals and duplicate final states before handing the ejectiles to Add.
    void Emit() {
        const Species& compound = result_.compound;
        int Z = compound.Z;
        int A = compound.A;
        std::vector<Term> ejectiles;
        for (std::size_t k = 0; k < counts_.size(); ++k) {
            if (counts_[k] == 0) {
                continue;
            }
            const Species& particle = options_.particles[k];
            Z -= counts_[k] * particle.Z;
            A -= counts_[k] * particle.A;
            ejectiles.push_back(Term{counts_[k], particle});
        }
        // For compound 5He (Z 2, A 5), emitting 2 4He leaves Z -2, so no channel is formed.
        if (Z < 0 || A < 1 || Z > A) {
            return;  // more nucleons out than came in: no channel at all
        }
        // A residual that is itself one of the particles makes a final state
        // that is met once for each of its particles taken as the residual;
        // it is kept where the residual is the heaviest.
        const Species residual{Particle::Nuclide, Z, A};
        // For compound 5He with d and t both in the set, emitting d leaves t and is kept, while
        // emitting t leaves d and is dropped, since t is heavier. The same final state therefore
        // appears once.
        const bool residualEmittable =
            std::find(options_.particles.begin(), options_.particles.end(), residual) !=
            options_.particles.end();
        for (const Term& term : ejectiles) {
            if (residualEmittable && Heavier(term.species, Z, A)) {
                return;
            }
        }
        Add(std::move(ejectiles), Z, A);
    }

    // Callers must have checked result_.beamKeV first, because both optionals are dereferenced.
    Collision Beam() const { return {*result_.beamKeV, *result_.centreOfMassKeV}; }

    // The residual's name is kept alongside the count so the caller can say which nuclei were
    // missing.
    void Skip(const Species& residual) {
        ++result_.skipped;
        result_.skippedResiduals.push_back(Name(residual));
    }

    const Engine& engine_;
    const SurveyOptions& options_;
    ChannelSurvey& result_;
    std::vector<int> counts_;
};

}  // namespace

// The channel count is checked before any mass lookup. A survey with maxEjectiles 0 or an empty
// particle set holds only the fusion channel, or no channel if that one is skipped.
Result<ChannelSurvey, Error> SurveyChannels(const Engine& engine, const Entrance& entrance,
                                            const SurveyOptions& options) {
    if (options.maxEjectiles < 0 || options.maxEjectiles > kMostEjectiles) {
        return Error{ErrorKind::Syntax, 0,
                     fmt::format("the number of emitted particles must be 0 to {}, not {}",
                                 kMostEjectiles, options.maxEjectiles)};
    }
    // With maxEjectiles already capped at kMostEjectiles, the product loop runs only a few steps.
    const std::size_t channels =
        EjectileMultisetCount(options.particles.size(), options.maxEjectiles);
    if (channels > kMostChannels) {
        return Error{
            ErrorKind::Syntax, 0,
            fmt::format("{} kinds of particle, up to {} emitted, make {} exit channels; "
                        "at most {} are surveyed: name fewer particles or fewer emitted",
                        options.particles.size(), options.maxEjectiles, channels, kMostChannels)};
    }
    ChannelSurvey survey;
    survey.entrance = entrance;
    const std::optional<double> projectileMass = BeamMassKeV(engine, entrance.projectile);
    const std::optional<double> targetMass = TargetMassKeV(engine, entrance.target);
    // Names whichever mass is missing, taking the projectile when both are.
    if (!projectileMass || !targetMass) {
        return Error{ErrorKind::NotInTable, 0,
                     fmt::format("{} has no mass in the table",
                                 Name(projectileMass ? entrance.target : entrance.projectile))};
    }
    survey.projectileMassKeV = *projectileMass;
    survey.targetMassKeV = *targetMass;
    survey.compound = {Particle::Nuclide, entrance.projectile.Z + entrance.target.Z,
                       entrance.projectile.A + entrance.target.A};
    // The entrance barrier is left unset when either partner is neutral.
    if (entrance.projectile.Z > 0 && entrance.target.Z > 0) {
        survey.entranceBarrierKeV = CoulombBarrierKeV(entrance.projectile.Z, entrance.projectile.A,
                                                      entrance.target.Z, entrance.target.A);
    }
    if (options.beamKeV) {
        const Result<Collision, Error> collision =
            CollisionOf(engine, entrance.projectile, entrance.target, *options.beamKeV);
        if (!collision) {
            return collision.error();
        }
        survey.beamKeV = collision->beamKeV;
        survey.centreOfMassKeV = collision->centreOfMassKeV;
    }

    Survey walk(engine, options, survey);
    // The fusion channel is added before enumeration so that, when its residual mass is known, it
    // is channels.front() below.
    walk.Add({Term{1, Species{Particle::Gamma, 0, 0}}}, survey.compound.Z, survey.compound.A);
    // Channels can be empty here only because Add skipped the compound nucleus.
    if (!survey.channels.empty()) {
        const ExitChannel& fusion = survey.channels.front();
        survey.fusionQ = fusion.q;
        if (survey.beamKeV) {
            survey.compoundExcitationKeV = CompoundExcitationKeV(
                fusion.reaction, {*survey.beamKeV, *survey.centreOfMassKeV}, fusion.q);
        }
    }
    if (!options.particles.empty() && options.maxEjectiles > 0) {
        walk.Enumerate(0, options.maxEjectiles);
    }
    // stable_sort keeps fusion ahead of any channel with the same Q value.
    SortChannels(survey.channels, ChannelOrder::Q);
    return survey;
}

// All three orders are stable, so channels that compare equal keep their previous relative order.
// Q is sorted highest first, threshold lowest first, and residual by Z then A, with Q breaking
// remaining ties in the last two.
void SortChannels(std::vector<ExitChannel>& channels, ChannelOrder order) {
    auto byQ = [](const ExitChannel& a, const ExitChannel& b) { return a.q.keV > b.q.keV; };
    // A channel without a threshold sorts as if its threshold were 0 keV, alongside channels that
    // have no threshold to cross.
    auto threshold = [](const ExitChannel& c) {
        return c.threshold ? c.threshold->relativisticKeV : 0.0;
    };
    switch (order) {
        case ChannelOrder::Q:
            std::stable_sort(channels.begin(), channels.end(), byQ);
            break;
        case ChannelOrder::Threshold:
            std::stable_sort(channels.begin(), channels.end(),
                             [&](const ExitChannel& a, const ExitChannel& b) {
                                 if (threshold(a) != threshold(b)) {
                                     return threshold(a) < threshold(b);
                                 }
                                 return byQ(a, b);
                             });
            break;
        case ChannelOrder::Residual:
            std::stable_sort(channels.begin(), channels.end(),
                             [&](const ExitChannel& a, const ExitChannel& b) {
                                 if (a.residual.Z != b.residual.Z) {
                                     return a.residual.Z < b.residual.Z;
                                 }
                                 if (a.residual.A != b.residual.A) {
                                     return a.residual.A < b.residual.A;
                                 }
                                 return byQ(a, b);
                             });
            break;
    }
}

}  // namespace nuk::reaction
