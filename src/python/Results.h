#pragma once
// The engine's answers as plain values for Python: energies in MeV, atomic
// masses in u, texts as nuk writes them. Nothing here computes physics; it
// converts the engine's results (reaction/) and names their parts.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ame/Table.h"
#include "reaction/Engine.h"

namespace nuk::python {

// One number with its sigma; for a Q-value also where sigma comes from.
struct Value {
    double value = 0.0;
    double sigma = 0.0;
    bool estimated = false;             // rests on an estimated ("#") value
    std::string unit = "MeV";           // "MeV", or "u" for an atomic mass
    std::optional<std::string> source;  // a Q's: "reaction table: S(n) of 13C", ...
    // A Q's sigma from the masses in quadrature, beside a tabulated sigma.
    std::optional<double> sigmaMasses;

    std::string Text() const;  // "-4.9654933 ± 0.0000006 MeV"
};

// Where every answer comes from: what nuk --json's "data" says.
struct DataFacts {
    std::string edition;                                     // "AME2020", or the header's name
    std::vector<std::pair<std::string, std::string>> files;  // file name, short hash
    std::optional<std::pair<std::string, std::string>> nubase;
    std::string constants;  // "CODATA 2018"
};

struct QResult {
    std::string input;     // as given
    std::string reaction;  // as the engine writes it: "a + 12C -> p + 15N"
    Value q;
    std::optional<Value> threshold;  // endoergic two-body reactions only
    std::optional<Value> thresholdNonRelativistic;
    // With a beam energy: the beam (lab), E_cm, E* of a single final
    // nucleus and E_cm + Q.
    std::optional<double> beamEnergy;
    std::optional<double> centreOfMass;
    std::optional<Value> excitation;
    std::optional<Value> available;
    std::shared_ptr<const DataFacts> data;  // the same for every answer of one Data

    std::string Text() const;
};

struct IsomerState {
    std::string name;  // "242mAm"
    char isomer = 'm';
    std::optional<Value> excitation;
    std::string halfLife;  // as NUBASE writes it
    double halfLifeSeconds = 0.0;
    std::string spinParity;
};

struct DecayModeEntry {
    std::string mode;      // "B-", "A", ...
    std::string relation;  // "=", "~", "<", ">", "=?", "?"
    std::optional<double> percent;
    std::optional<double> sigma;
    std::string text;  // "B-=100"
};

struct NuclideInfo {
    std::string input;
    std::string name;  // "12C", "242mAm"
    int Z = 0;
    int A = 0;
    int N = 0;
    std::optional<Value> massExcess, bindingPerNucleon, binding, betaDecay, atomicMass, massEnergy;
    std::optional<Value> Sn, Sp, S2n, S2p, Qalpha, QbetaMinus, QEC;
    // From NUBASE (absent without it): half-life as written ("12.32 y",
    // "stbl"), in seconds (inf when stable, NaN when unknown), spin and parity.
    std::optional<std::string> halfLife;
    std::optional<double> halfLifeSeconds;
    std::optional<std::string> spinParity;
    std::vector<DecayModeEntry> decayModes;
    std::vector<IsomerState> isomers;  // the other states of (Z, A)
    std::shared_ptr<const DataFacts> data;

    std::string Text() const;
};

struct DecayResult {
    std::string parent;                // "60Co"
    std::string mode;                  // the notation's code: "B-", "EC", "A", ...; NUBASE's ("SF")
    std::optional<std::string> decay;  // as a reaction: "60Co -> 60Ni + e- + ..."
    std::optional<Value> q;
    std::optional<Value> emitted;  // kinetic energies of two bodies out
    std::optional<Value> recoil;
    bool observed = false;  // NUBASE lists it
    std::optional<double> branchingPercent;
    std::optional<double> branchingSigma;
    std::optional<std::string> branchingRelation;
    std::optional<std::string> branchingBasis;  // "listed", "sum", "in sum", "derived"
    std::optional<std::string> nubaseEntry;

    std::string Text() const;
};

DataFacts DataFactsOf(const reaction::Engine& engine);
Value MeasuredEnergy(double keV, double sigmaKeV, bool estimated);
Value QValueOf(const reaction::QValue& q);
std::optional<Value> QValueOf(const std::optional<reaction::QValue>& q);  // nullopt for none
// A tabulated quantity in the unit of its column (keV -> MeV, micro-u -> u);
// nullopt for one the table does not give.
std::optional<Value> MeasuredOf(const ame::Measured& measured, bool atomicMass = false);

// Each throws NotationFailure for text the engine cannot read and
// std::invalid_argument for an energy out of range.
struct BeamEnergy {
    double MeV = 0.0;
    bool perNucleon = false;
};
// `facts` is what the answer says of its data (DataFactsOf the engine).
QResult AnswerQ(const reaction::Engine& engine, std::shared_ptr<const DataFacts> facts,
                std::string_view text, std::optional<BeamEnergy> energy);
NuclideInfo AnswerInfo(const reaction::Engine& engine, std::shared_ptr<const DataFacts> facts,
                       std::string_view text);
std::vector<DecayResult> AnswerDecays(const reaction::Engine& engine, std::string_view text);

}  // namespace nuk::python
