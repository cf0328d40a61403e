#pragma once
// The Q-value of a reaction and where its uncertainty comes from.
//
// Q is summed exactly from mass excesses in keV as an integer combination of
// nuclides (coefficients of one nuclide combined first, so 12C(p,p)12C has
// sigma 0 exactly), plus the electron and excitation terms. Its sigma is
// taken from a tabulated energy T of the same combination where Q = +-T +
// light particles only (A <= 4), else it is the quadrature of the mass
// uncertainties; the quadrature value and sigma are always given beside it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ame/Table.h"

namespace nuk::reaction {

enum class SigmaSource : unsigned char {
    Exact,          // every mass cancels: sigma is that of the excitations only
    ReactionTable,  // a reaction-energy file's quantity (S(n), Q(a), ...)
    BetaColumn,     // the mass table's beta-decay energy column
    Quadrature,     // the mass uncertainties in quadrature
};

// coefficient * ME(Z, A) in Q.
struct MassTerm {
    int Z = 0;
    int A = 0;
    int coefficient = 0;
    bool operator==(const MassTerm&) const = default;
};

struct QValue {
    double keV = 0.0;
    double sigmaKeV = 0.0;
    SigmaSource source = SigmaSource::Quadrature;
    // For ReactionTable and BetaColumn: Q = sign * T(quantity of (Z, A)) + remainder.
    std::optional<ame::ReactionEnergy> quantity;  // empty for BetaColumn
    int quantityZ = 0;
    int quantityA = 0;
    int sign = 1;
    double tabulatedKeV = 0.0;       // T itself
    double tabulatedSigmaKeV = 0.0;  // T's sigma
    // From the masses alone (always filled).
    double quadratureKeV = 0.0;
    double quadratureSigmaKeV = 0.0;
    bool estimated = false;            // rests on a "#" value (a mass, T or an isomer energy)
    bool quadratureEstimated = false;  // the quadrature value rests on a "#" mass
    // Q = sum(coefficient * ME) + constantKeV (electrons and excitations).
    std::vector<MassTerm> combination;  // sorted by A, then Z; no zero coefficients
    double constantKeV = 0.0;
    double constantSigmaKeV = 0.0;  // isomer excitation sigmas in quadrature
    // The excitations in Q: NUBASE's isomers by name ("178nHf"), whose sigmas
    // are in sigmaKeV, and whether an energy written by the user (exact) is.
    std::vector<std::string> nubaseExcitations;
    bool writtenExcitation = false;
    // keV, quadratureKeV and constantKeV are the correctly rounded doubles of
    // their exact decimal sums (format/DecimalSum.h). False when a term was
    // not a decimal of at most six places in keV (a written excitation
    // energy with more): those values are then plain double sums.
    bool exactSum = true;
    // The file prints T's sigma as zero ("0.00"), which only says it lies
    // below half the file's last digit; tabulatedSigmaKeV is then the bound
    // used instead (TabulatedSigmaBound) and no longer zero.
    bool tabulatedSigmaBelowLastDigit = false;
};

// The sigma to use for a tabulated energy whose file prints its sigma as
// zero: the quadrature sigma of T's own masses where that is smaller than
// half the file's last digit, else half the last digit (a file's zero never
// claims more). lastDigitKeV is the value of one unit in the last printed
// place; when it is unknown (<= 0) the quadrature sigma is used.
double TabulatedSigmaBound(double quadratureSigmaKeV, double lastDigitKeV);

// "S(2n)", "S(2p)", "Q(a)", "Q(2B-)", "Q(ep)", "Q(B- n)", "S(n)", "S(p)",
// "Q(4B-)", "Q(d,a)", "Q(p,a)", "Q(n,a)": the files' own column names.
std::string_view QuantityName(ame::ReactionEnergy quantity);

// Where sigma came from, for the user: "reaction table: S(n) of 13C",
// "mass table's beta-decay energy of 60Co", "quadrature of mass uncertainties",
// "exact (masses cancel)"; then the excitations in Q ("; + NUBASE2020
// excitation energy of 178nHf", "; + written excitation energy, exact").
std::string SourceText(const QValue& q);

// The same source in a few characters, for a table whose legend gives
// SourceText: "rct2 S(n)" (the file and its quantity), "β col" (the mass
// table's beta-decay energy), "masses" (quadrature), "exact"; "σ0" ends the
// tag where the file prints its sigma as zero. `named` adds the nuclide of the
// tabulated quantity ("rct2 S(n) 14C"), for a table in which one bare tag
// would stand for several sources.
struct SourceTag {
    std::string bare;
    std::string named;
};
SourceTag ShortSourceText(const QValue& q);

// The combination that defines a tabulated quantity of (Z, A): T = sum of
// coefficient * ME. Empty when (Z, A) is too light for the quantity.
std::vector<MassTerm> QuantityCombination(ame::ReactionEnergy quantity, int Z, int A);
// The mass table's beta-decay energy: ME(Z, A) - ME(Z + 1, A).
std::vector<MassTerm> BetaColumnCombination(int Z, int A);

}  // namespace nuk::reaction
