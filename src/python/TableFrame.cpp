#include "python/TableFrame.h"

#include <cmath>
#include <limits>

#include "python/ColumnSet.h"
#include "python/Errors.h"
#include "python/Results.h"

namespace nuk::python {

namespace py = pybind11;

namespace {

// Column names as nuk's CSV names them (ResultSheets' keys).
void Fill(const reaction::Engine& engine, ColumnSet& columns) {
    const auto entries = engine.table().entries();
    auto& z = columns.Integers("z");
    auto& n = columns.Integers("n");
    auto& a = columns.Integers("a");
    auto& element = columns.TextColumn("element");
    auto& nuclide = columns.TextColumn("nuclide");
    ColumnSet::Measure massExcess(columns, "mass_excess", "MeV", false);
    ColumnSet::Measure bindingPerNucleon(columns, "binding_per_nucleon", "MeV", false);
    ColumnSet::Measure betaDecay(columns, "beta_decay", "MeV", false);
    ColumnSet::Measure atomicMass(columns, "atomic_mass", "u", false);
    ColumnSet::Measure sn(columns, "sn", "MeV", true);
    ColumnSet::Measure sp(columns, "sp", "MeV", true);
    ColumnSet::Measure s2n(columns, "s2n", "MeV", true);
    ColumnSet::Measure s2p(columns, "s2p", "MeV", true);
    ColumnSet::Measure qAlpha(columns, "q_alpha", "MeV", true);
    auto& halfLifeSeconds = columns.Numbers("half_life_seconds");
    auto& halfLife = columns.TextColumn("half_life");
    auto& spinParity = columns.TextColumn("spin_parity");

    auto q = [](const std::optional<reaction::QValue>& value) {
        return value ? std::optional(QValueOf(*value)) : std::nullopt;
    };
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const ame::MassEntry& entry = entries[row];
        z[row] = entry.Z;
        n[row] = entry.N();
        a[row] = entry.A;
        element[row] = entry.element.str();
        const auto found = engine.Properties(entry.Z, entry.A);
        if (!found) {
            // NUBASE that cannot be read fails every nuclide alike.
            throw DataFailure(found.error().message);
        }
        const reaction::NuclideProperties& p = *found;
        nuclide[row] = p.name;
        massExcess.Put(row, MeasuredOf(p.massExcess));
        bindingPerNucleon.Put(row, MeasuredOf(p.bindingPerNucleon));
        betaDecay.Put(row, MeasuredOf(p.betaDecay));
        atomicMass.Put(row, MeasuredOf(p.atomicMass, true));
        sn.Put(row, q(p.Sn));
        sp.Put(row, q(p.Sp));
        s2n.Put(row, q(p.S2n));
        s2p.Put(row, q(p.S2p));
        qAlpha.Put(row, q(p.Qalpha));
        if (p.state) {
            // Stable and unknown alike: no number of seconds.
            if (std::isfinite(p.state->halfLifeSeconds)) {
                halfLifeSeconds[row] = p.state->halfLifeSeconds;
            }
            if (!p.state->halfLife.empty()) {
                halfLife[row] = p.state->halfLife;
            }
            if (!p.state->spinParity.empty()) {
                spinParity[row] = p.state->spinParity;
            }
        }
    }
}

}  // namespace

py::dict TableColumns(const reaction::Engine& engine) {
    ColumnSet columns(engine.table().entries().size());
    {
        py::gil_scoped_release released;
        Fill(engine, columns);
    }
    return columns.ToDict();
}

}  // namespace nuk::python
