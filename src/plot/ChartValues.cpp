/*
 * Turns each entry of a mass table into one chart cell for a chosen quantity, scaling the table's
 * keV values to MeV. ChartValues builds one ValueSource per table, which looks up the table's own
 * neutron, proton and 4He mass excesses once, then asks it for one cell per entry, in the table's
 * order. Separation and alpha energies come from the tabulated reaction energies when the table
 * has them. Otherwise they are sums of mass excesses in a Derived, where any missing term leaves
 * the cell without a value and any estimated term marks it estimated.
 */
#include "plot/ChartValues.h"

namespace nuk::plot {
namespace {

using ame::Flag;
using ame::Measured;
using ame::ReactionEnergy;

// The table gives keV and the cells hold MeV, so 8000 keV becomes 8.0.
constexpr double kMeVPerKeV = 1e-3;

// A value computed from mass excesses: estimated if any of them is, none if
// any of them is missing.
struct Derived {
    double value = 0.0;
    bool known = true;
    bool estimated = false;

    // Once one term is missing, known stays false and the partial sum in value is never read.
    void Add(const Measured* m, double factor) {
        if (m == nullptr || !m->known()) {
            known = false;
            return;
        }
        value += factor * m->value;
        estimated = estimated || m->estimated();
    }
};

class ValueSource {
public:
    // The three pointers are null when the table lacks n, 1H or 4He, and then every value derived
    // from them is unknown.
    explicit ValueSource(const ame::Table& table)
        : table_(table),
          neutron_(MassExcess(0, 1)),
          proton_(MassExcess(1, 1)),
          alpha_(MassExcess(2, 4)) {}

    ChartCell Cell(const ame::MassEntry& e, Quantity quantity) const {
        ChartCell cell;
        cell.Z = e.Z;
        cell.N = e.N();
        // An unknown value leaves the cell's optional empty, which is painted as "no value".
        auto take = [&cell](const Measured& m, double scale) {
            if (m.known()) {
                cell.value = m.value * scale;
                cell.estimated = m.estimated();
            }
        };
        switch (quantity) {
            case Quantity::MassExcess:
                take(e.massExcess, kMeVPerKeV);
                break;
            case Quantity::BindingPerNucleon:
                take(e.bindingPerNucleon, kMeVPerKeV);
                break;
            case Quantity::QbetaMinus:
                take(e.betaDecay, kMeVPerKeV);
                break;
            case Quantity::MassUncertainty:
                if (e.massExcess.known()) {
                    // The uncertainty is the only value here left unscaled.
                    cell.value = e.massExcess.sigma;
                    cell.estimated = e.massExcess.estimated();
                }
                break;
            case Quantity::Origin:
                if (e.massExcess.known()) {
                    // A mass absent from the table leaves the cell empty rather than 0 or 1.
                    cell.value = e.massExcess.estimated() ? 1.0 : 0.0;
                    cell.estimated = e.massExcess.estimated();
                }
                break;
            case Quantity::Sn:
            case Quantity::Sp:
            case Quantity::S2n:
            case Quantity::Qalpha:
                if (table_.hasReactionEnergies()) {
                    // When the reaction-energy file has no entry for this nuclide, the cell stays
                    // empty, with no fallback to mass excesses.
                    if (auto m = table_.Energy(e.Z, e.A, Tabulated(quantity))) {
                        take(*m, kMeVPerKeV);
                    }
                } else {
                    Derived d = FromMassExcesses(e, quantity);
                    if (d.known) {
                        cell.value = d.value * kMeVPerKeV;
                        cell.estimated = d.estimated;
                    }
                }
                break;
        }
        return cell;
    }

private:
    const Measured* MassExcess(int Z, int A) const {
        const ame::MassEntry* e = table_.Find(Z, A);
        return e != nullptr ? &e->massExcess : nullptr;
    }

    static ReactionEnergy Tabulated(Quantity quantity) {
        switch (quantity) {
            case Quantity::Sn:
                return ReactionEnergy::Sn;
            case Quantity::Sp:
                return ReactionEnergy::Sp;
            case Quantity::S2n:
                return ReactionEnergy::S2n;
            // Only the four reaction quantities reach this switch, so the default stands for
            // Qalpha.
            default:
                return ReactionEnergy::Qalpha;
        }
    }

    // S(n) = ME(Z, A-1) + ME(n) - ME(Z, A), and likewise; Q(a) of the decay
    // (Z, A) -> (Z-2, A-4) + 4He.
    Derived FromMassExcesses(const ame::MassEntry& e, Quantity quantity) const {
        Derived d;
        switch (quantity) {
            case Quantity::Sn:
                // With ME(Z, A-1) = 1000, ME(n) = 8000 and ME(Z, A) = 2000 keV, the sum is 7000
                // keV, which Cell turns into 7.0 MeV.
                d.Add(MassExcess(e.Z, e.A - 1), 1);
                d.Add(neutron_, 1);
                d.Add(&e.massExcess, -1);
                break;
            case Quantity::Sp:
                d.Add(MassExcess(e.Z - 1, e.A - 1), 1);
                d.Add(proton_, 1);
                d.Add(&e.massExcess, -1);
                break;
            case Quantity::S2n:
                d.Add(MassExcess(e.Z, e.A - 2), 1);
                d.Add(neutron_, 2);
                d.Add(&e.massExcess, -1);
                break;
            default:
                // The parent counts positive and both decay products count negative.
                d.Add(&e.massExcess, 1);
                d.Add(MassExcess(e.Z - 2, e.A - 4), -1);
                d.Add(alpha_, -1);
                break;
        }
        return d;
    }

    const ame::Table& table_;
    const Measured* neutron_;
    const Measured* proton_;
    const Measured* alpha_;
};

}  // namespace

ChartData ChartValues(const ame::Table& table, Quantity quantity) {
    ChartData data;
    data.quantity = quantity;
    data.edition = table.provenance().edition;
    const ValueSource source(table);
    // Every entry yields a cell, even one without a value, so the size is known in advance.
    data.cells.reserve(table.entries().size());
    for (const ame::MassEntry& e : table.entries()) {
        data.cells.push_back(source.Cell(e, quantity));
    }
    return data;
}

}  // namespace nuk::plot
