/*
 * Builds the tip for one value of a detail window. It tests three cases in order: a value flagged
 * not calculable, a table that failed to load, and a nuclide missing from the table. Otherwise
 * SigmaOf converts the entry's sigma to the slot's unit, and the tip adds whether the value is
 * estimated or measured, a note when the shown value no longer matches the table, and the table's
 * data line.
 */
#include "ui/DetailTip.h"

#include "reaction/Species.h"
#include "ui/TipNumbers.h"

namespace nuk {

namespace {

constexpr double kMevPerKeV = 1e-3;
constexpr double kUPerMicroU = 1e-6;

struct Sigma {
    double value = 0.0;
    const char* unit = "MeV";
};

// The sigma of a slot in the slot's unit, from the table's columns as the
// window's reader converts their values.
Sigma SigmaOf(Slot slot, const ame::MassEntry& entry) {
    switch (slot) {
        case Slot::MassExcess:
            return {entry.massExcess.sigma * kMevPerKeV};
        case Slot::BindingPerNucleon:
            return {entry.bindingPerNucleon.sigma * kMevPerKeV};
        case Slot::BindingTotal:
            // The total's sigma is A times the per-nucleon sigma: A = 4 with 0.5 keV gives 4 * 0.5
            // * 1e-3 = 0.002 MeV.
            return {entry.A * entry.bindingPerNucleon.sigma * kMevPerKeV};
        case Slot::BetaDecay:
            return {entry.betaDecay.sigma * kMevPerKeV};
        case Slot::AtomicMass:
            return {entry.atomicMass.sigma * kUPerMicroU, "u"};
        case Slot::AtomicMassEnergy:
            // The unit keeps its default "MeV" because kMevPerU turns the mass into an energy.
            return {entry.atomicMass.sigma * kUPerMicroU * kMevPerU};
    }
    // A slot value outside the named cases yields zero in MeV.
    return {};
}

}  // namespace

std::string DetailTip(const DetailSelection& selection, Slot slot,
                      const Result<TipTable, ame::LoadError>& loaded) {
    const auto k = static_cast<std::size_t>(slot);
    // This test comes before the load check, so the tip needs no table.
    if (selection.DetailFlag[k] == ValueFlag::NotCalculable) {
        return "Not calculable: the table gives no value (*).";
    }
    if (!loaded) {
        return "No σ: " + LoadErrorText(loaded.error());
    }
    const ame::Table& table = loaded->table;
    const ame::MassEntry* entry = table.Find(selection.DetailZ, selection.DetailA);
    if (entry == nullptr) {
        const std::string name = reaction::Name(
            reaction::Species{reaction::Particle::Nuclide, selection.DetailZ, selection.DetailA});
        return "No σ: " + name + " is no longer in MassTable.dat.";
    }
    const Sigma sigma = SigmaOf(slot, *entry);
    std::string text = "σ = " + SigmaText(sigma.value) + " " + sigma.unit + "\n";
    text += selection.DetailFlag[k] == ValueFlag::Estimated
                ? "Estimated from systematics (# in the table), not measured"
                : "Measured: an experimental value";
    if (!SameAsTable(selection.DetailValue, *entry)) {
        text += "\nMassTable.dat has changed since this window opened; σ is the table's now.";
    }
    return text + "\n" + DataLine(table.provenance());
}

}  // namespace nuk
