/*
 * Turns each tabulated reaction energy, and the mass table's beta-decay column, into a signed
 * combination of atomic masses at a given (Z, A), and words where a Q value's sigma came from.
 * Every quantity is a fixed template of up to four terms, each either an offset from the
 * quantity's nuclide or an absolute light particle. ShapeAt applies a template to a nuclide, and
 * Expand folds the result into a list sorted by (A, Z) with cancelled terms removed. The relative
 * offsets, and every ordered pair of them sorted by the step between the two, are built at compile
 * time, so a search can ask which quantities link two nuclides a given distance apart. The text
 * functions read a QValue's sigma source, quantity and excitations to build its long label and its
 * short tags.
 */
#include "reaction/QValue.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "ame/AmeLayout.h"
#include "reaction/Combination.h"
#include "reaction/Species.h"

namespace nuk::reaction {

namespace {

// One term of a tabulated quantity: relative terms are offsets from the
// quantity's nuclide, absolute ones are the light particles (n, 1H, 2H, 4He).
struct TemplateTerm {
    // True: Z and A are added to the quantity's nuclide. False: they name the particle itself.
    bool relative;
    int Z;
    int A;
    int coefficient;
};
using Template = std::array<TemplateTerm, 4>;  // unused slots have coefficient 0

constexpr TemplateTerm Rel(int dZ, int dA, int c) {
    return {true, dZ, dA, c};
}
constexpr TemplateTerm Abs(int Z, int A, int c) {
    return {false, Z, A, c};
}
// An empty slot, whose zero coefficient makes ShapeAt and OffsetsOf skip it.
constexpr TemplateTerm kNone{false, 0, 0, 0};
constexpr TemplateTerm kNeutron(int c) {
    return Abs(0, 1, c);
}
constexpr TemplateTerm kHydrogen(int c) {
    return Abs(1, 1, c);
}
constexpr TemplateTerm kDeuteron(int c) {
    return Abs(1, 2, c);
}
constexpr TemplateTerm kAlpha(int c) {
    return Abs(2, 4, c);
}

// Each definition checked against the files' values (tests/reaction).
constexpr std::array<Template, ame::kReactionEnergyCount> kTemplates{{
    {Rel(0, -2, 1), kNeutron(2), Rel(0, 0, -1), kNone},         // S(2n)
    {Rel(-2, -2, 1), kHydrogen(2), Rel(0, 0, -1), kNone},       // S(2p)
    {Rel(0, 0, 1), Rel(-2, -4, -1), kAlpha(-1), kNone},         // Q(a)
    {Rel(0, 0, 1), Rel(2, 0, -1), kNone, kNone},                // Q(2B-)
    {Rel(0, 0, 1), Rel(-2, -1, -1), kHydrogen(-1), kNone},      // Q(ep)
    {Rel(0, 0, 1), Rel(1, -1, -1), kNeutron(-1), kNone},        // Q(B- n)
    {Rel(0, -1, 1), kNeutron(1), Rel(0, 0, -1), kNone},         // S(n)
    {Rel(-1, -1, 1), kHydrogen(1), Rel(0, 0, -1), kNone},       // S(p)
    {Rel(0, 0, 1), Rel(4, 0, -1), kNone, kNone},                // Q(4B-)
    {Rel(0, 0, 1), kDeuteron(1), kAlpha(-1), Rel(-1, -2, -1)},  // Q(d,a)
    {Rel(0, 0, 1), kHydrogen(1), kAlpha(-1), Rel(-1, -3, -1)},  // Q(p,a)
    {Rel(0, 0, 1), kNeutron(1), kAlpha(-1), Rel(-2, -3, -1)},   // Q(n,a)
}};
// M(Z,A) - M(Z+1,A), reached through a nullopt quantity rather than through kTemplates.
constexpr Template kBetaColumn{Rel(0, 0, 1), Rel(1, 0, -1), kNone, kNone};

}  // namespace

// Adds coefficient times M(Z,A) to terms, which must already be sorted by (A, Z) ascending, so n
// (0,1) comes before 1H (1,1). A term already present gets the coefficient summed into it and is
// erased when the sum reaches zero, so +1 then -1 of 12C leaves the list unchanged; a zero
// coefficient or (0,0) is ignored.
void AddTerm(std::vector<MassTerm>& terms, int Z, int A, int coefficient) {
    if (coefficient == 0 || (Z == 0 && A == 0)) {
        return;
    }
    // The first term not below (A, Z) is both the match to merge into and the insertion point that
    // keeps the order.
    auto at = std::lower_bound(terms.begin(), terms.end(), std::pair{A, Z},
                               [](const MassTerm& t, std::pair<int, int> key) {
                                   return std::pair{t.A, t.Z} < key;
                               });
    if (at != terms.end() && at->A == A && at->Z == Z) {
        at->coefficient += coefficient;
        if (at->coefficient == 0) {
            terms.erase(at);
        }
        return;
    }
    terms.insert(at, MassTerm{Z, A, coefficient});
}

namespace {

// Indexes by the enum's value, so kTemplates must list quantities in the enum's order; nullopt
// selects the beta column.
const Template& TemplateOf(std::optional<ame::ReactionEnergy> quantity) {
    return quantity ? kTemplates[static_cast<std::size_t>(*quantity)] : kBetaColumn;
}

// Empty when the quantity cannot be formed at (Z, A), and also when every term cancels: Q(a) of
// 4He gives +4He, a dropped (0,0) and -4He, which AddTerm sums to nothing.
std::vector<MassTerm> Expand(std::optional<ame::ReactionEnergy> quantity, int Z, int A) {
    Shape shape;
    if (!ShapeAt(quantity, Z, A, shape)) {
        return {};
    }
    std::vector<MassTerm> terms;
    for (std::size_t i = 0; i < shape.size; ++i) {
        AddTerm(terms, shape.terms[i].Z, shape.terms[i].A, shape.terms[i].coefficient);
    }
    return terms;
}

}  // namespace

// Applies the template at (Z, A) without sorting; unlike AddTerm, a merged coefficient that sums
// to zero stays as a term. For S(n) of 12C it gives 11C +1, n +1, 12C -1. Returns false when a
// term falls off the chart, leaving shape partly filled.
bool ShapeAt(std::optional<ame::ReactionEnergy> quantity, int Z, int A, Shape& shape) {
    shape.size = 0;
    for (const TemplateTerm& t : TemplateOf(quantity)) {
        if (t.coefficient == 0) {
            continue;
        }
        const int z = t.relative ? Z + t.Z : t.Z;
        const int a = t.relative ? A + t.A : t.A;
        // Rejects negative Z or A, Z above A, and charge without nucleons: S(n) of 1H asks for (1,
        // 0) and fails here.
        if (z < 0 || a < 0 || (a == 0 && z != 0) || z > a) {
            return false;
        }
        // Only (0,0) reaches here, as the residual of a quantity taken at its own light particle;
        // it carries no mass.
        if (a == 0) {
            continue;
        }
        // A linear merge is enough, since a template holds at most four terms.
        bool merged = false;
        for (std::size_t i = 0; i < shape.size && !merged; ++i) {
            if (shape.terms[i].Z == z && shape.terms[i].A == a) {
                shape.terms[i].coefficient += t.coefficient;
                merged = true;
            }
        }
        if (!merged) {
            shape.terms[shape.size++] = MassTerm{z, a, t.coefficient};
        }
    }
    return true;
}

namespace {

struct Offsets {
    std::array<TemplateOffset, 4> offsets{};
    std::size_t size = 0;
};

// Collects relative terms with nonzero coefficient in template order, because absolute particle
// terms have no offset from the nuclide; S(n) yields (0,-1) and (0,0).
constexpr Offsets OffsetsOf(const Template& shape) {
    Offsets found;
    for (const TemplateTerm& t : shape) {
        if (t.coefficient != 0 && t.relative) {
            found.offsets[found.size++] = TemplateOffset{t.Z, t.A};
        }
    }
    return found;
}

// Worked out once, from the templates: the search asks for them a dozen
// times per Q.
constexpr auto kOffsets = [] {
    // One row per quantity in enum order, plus a last row for the beta column, matching the index
    // RelativeOffsets and kPairs use.
    std::array<Offsets, ame::kReactionEnergyCount + 1> all{};
    for (std::size_t k = 0; k < ame::kReactionEnergyCount; ++k) {
        all[k] = OffsetsOf(kTemplates[k]);
    }
    all[ame::kReactionEnergyCount] = OffsetsOf(kBetaColumn);
    return all;
}();

}  // namespace

// Returns a span into the constant table; nullopt gives the beta column's (0,0) and (1,0).
std::span<const TemplateOffset> RelativeOffsets(std::optional<ame::ReactionEnergy> quantity) {
    const Offsets& found =
        kOffsets[quantity ? static_cast<std::size_t>(*quantity) : ame::kReactionEnergyCount];
    return std::span<const TemplateOffset>(found.offsets.data(), found.size);
}

namespace {

// Orders by step only, dZ first and then dA, ignoring quantity and offset, which lets
// PairsAtDistance search with a key that sets only the step.
constexpr bool Nearer(const TemplatePair& a, const TemplatePair& b) {
    return a.dZ != b.dZ ? a.dZ < b.dZ : a.dA < b.dA;
}

struct Pairs {
    // Room for every quantity and the beta column, each with up to four offsets giving 4 × 3
    // ordered pairs.
    std::array<TemplatePair, (ame::kReactionEnergyCount + 1) * 4 * 3> pairs{};
    std::size_t size = 0;
};

// Sorted by distance once; the insertion keeps the quantities' order among
// pairs at one distance, which decides between equally good matches.
constexpr Pairs kPairs = [] {
    Pairs found;
    for (std::size_t k = 0; k <= ame::kReactionEnergyCount; ++k) {
        std::optional<ame::ReactionEnergy> quantity;
        if (k < ame::kReactionEnergyCount) {
            quantity = static_cast<ame::ReactionEnergy>(k);
        }
        const Offsets& offsets = kOffsets[k];
        for (std::size_t on = 0; on < offsets.size; ++on) {
            for (std::size_t other = 0; other < offsets.size; ++other) {
                if (other == on) {
                    continue;
                }
                // Records the offset the search starts on and the step to the other offset. Both
                // orders are stored, so S(n) gives step (0,+1) from (0,-1) and step (0,-1) from
                // (0,0).
                const TemplatePair pair{quantity, offsets.offsets[on],
                                        offsets.offsets[other].dZ - offsets.offsets[on].dZ,
                                        offsets.offsets[other].dA - offsets.offsets[on].dA};
                std::size_t at = found.size++;
                // Moves only past strictly greater entries, so equal steps keep their generation
                // order.
                for (; at > 0 && Nearer(pair, found.pairs[at - 1]); --at) {
                    found.pairs[at] = found.pairs[at - 1];
                }
                found.pairs[at] = pair;
            }
        }
    }
    return found;
}();

}  // namespace

// All pairs whose step equals (dZ, dA), in kPairs' order, or empty when none does; for example,
// (-2,-4) and (2,4) both find Q(a).
std::span<const TemplatePair> PairsAtDistance(int dZ, int dA) {
    const std::span<const TemplatePair> all(kPairs.pairs.data(), kPairs.size);
    const TemplatePair key{std::nullopt, {}, dZ, dA};
    const auto [first, last] = std::equal_range(all.begin(), all.end(), key, Nearer);
    return all.subspan(static_cast<std::size_t>(first - all.begin()),
                       static_cast<std::size_t>(last - first));
}

// Names follow the enum's order, which kTemplates shares; the quantity must be one of the enum's
// values.
std::string_view QuantityName(ame::ReactionEnergy quantity) {
    static constexpr std::array<std::string_view, ame::kReactionEnergyCount> kNames{
        "S(2n)", "S(2p)", "Q(a)",   "Q(2B-)", "Q(ep)",  "Q(B- n)",
        "S(n)",  "S(p)",  "Q(4B-)", "Q(d,a)", "Q(p,a)", "Q(n,a)"};
    return kNames[static_cast<std::size_t>(quantity)];
}

std::vector<MassTerm> QuantityCombination(ame::ReactionEnergy quantity, int Z, int A) {
    return Expand(quantity, Z, A);
}

std::vector<MassTerm> BetaColumnCombination(int Z, int A) {
    return Expand(std::nullopt, Z, A);
}

double TabulatedSigmaBound(double quadratureSigmaKeV, double lastDigitKeV) {
    // A printed zero says sigma < half the last digit and nothing more: the
    // masses' own sigma is kept where it is within that bound, else the
    // bound itself (never zero while the masses carry an uncertainty).
    if (lastDigitKeV <= 0.0) {
        return quadratureSigmaKeV;
    }
    // A quadrature sigma of 0.8 keV with a last digit of 1 keV gives 0.5 keV; 0.3 keV stays 0.3
    // keV.
    return std::min(quadratureSigmaKeV, lastDigitKeV / 2.0);
}

namespace {

// The nuclide whose tabulated quantity gives sigma.
std::string QuantityNuclide(const QValue& q) {
    return Name(Species{Particle::Nuclide, q.quantityZ, q.quantityA});
}

// "rct1" for the first file's quantities, "rct2" for the second's.
std::string ReactionFileName(ame::ReactionEnergy quantity) {
    // Quantities fall into blocks of kReactionValuesPerFile in enum order: index 0 and its block
    // map to rct1, the next block to rct2.
    const std::size_t file = static_cast<std::size_t>(quantity) / ame::kReactionValuesPerFile;
    return "rct" + std::to_string(file + 1);
}

// Appended, not formatted, into one allocation of the right size: a table
// of every nuclide words five per row.
std::string MassSourceText(const QValue& q) {
    // Only ReactionTable fills quantity and " of "; BetaColumn goes straight to the nuclide,
    // giving "mass table's beta-decay energy of 12C".
    std::string_view lead;
    std::string_view quantity;
    std::string_view of;
    switch (q.source) {
        case SigmaSource::Exact:
            return "exact (the masses cancel)";
        // q.quantity must be set for this source, since it is dereferenced.
        case SigmaSource::ReactionTable:
            lead = "reaction-energy table: ";
            quantity = QuantityName(*q.quantity);
            of = " of ";
            break;
        case SigmaSource::BetaColumn:
            lead = "mass table's beta-decay energy of ";
            break;
        case SigmaSource::Quadrature:
            return "mass uncertainties in quadrature";
    }
    const std::string nuclide = QuantityNuclide(q);
    const std::string_view belowLastDigit =
        q.tabulatedSigmaBelowLastDigit ? " (σ below the file's last digit)" : "";
    std::string text;
    // Reserved to the exact total length of the parts, so the appends below never reallocate.
    text.reserve(lead.size() + quantity.size() + of.size() + nuclide.size() +
                 belowLastDigit.size());
    text.append(lead).append(quantity).append(of).append(nuclide).append(belowLastDigit);
    return text;
}

}  // namespace

std::string SourceText(const QValue& q) {
    std::string text = MassSourceText(q);
    // Lists the entries of nubaseExcitations after the mass source, separated by commas.
    if (!q.nubaseExcitations.empty()) {
        text += "; + NUBASE2020 excitation energy of ";
        for (std::size_t i = 0; i < q.nubaseExcitations.size(); ++i) {
            text += (i == 0 ? "" : ", ") + q.nubaseExcitations[i];
        }
    }
    if (q.writtenExcitation) {
        text += "; + written excitation energy, exact";
    }
    return text;
}

// Returns a short tag and a longer one that also names the quantity's nuclide.
SourceTag ShortSourceText(const QValue& q) {
    std::string tag;
    switch (q.source) {
        case SigmaSource::Exact:
            tag = "exact";
            break;
        case SigmaSource::Quadrature:
            tag = "masses";
            break;
        case SigmaSource::ReactionTable:
            tag = ReactionFileName(*q.quantity) + " " + std::string(QuantityName(*q.quantity));
            break;
        case SigmaSource::BetaColumn:
            tag = "β col";
            break;
    }
    // An isomer's excitation energy adds its own sigma, which the tag must
    // not hide; the legend names the isomer.
    const std::string_view excitation = q.nubaseExcitations.empty() ? "" : " +Ex";
    const std::string_view belowLastDigit = q.tabulatedSigmaBelowLastDigit ? " σ0" : "";
    // These sources come from no tabulated quantity, so both tags are equal, carry no nuclide and
    // never show σ0.
    if (q.source == SigmaSource::Exact || q.source == SigmaSource::Quadrature) {
        const std::string bare = fmt::format("{}{}", tag, excitation);
        return {bare, bare};
    }
    // Markers follow the tag as σ0 then +Ex, e.g. "β col σ0 +Ex" and "β col 12C σ0 +Ex".
    return {fmt::format("{}{}{}", tag, belowLastDigit, excitation),
            fmt::format("{} {}{}{}", tag, QuantityNuclide(q), belowLastDigit, excitation)};
}

}  // namespace nuk::reaction
