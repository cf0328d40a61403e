/*
 * Builds a DataFrame's columns for every entry of the engine's table. TableColumns sizes a
 * ColumnSet to the table's entry count, binds a TableRows to its columns, and lets FillRows call
 * Fill for each row on several threads. The GIL is released meanwhile. Each Fill writes only the
 * cells at its own row index, so the threads never write the same cell. A failed property lookup
 * throws DataFailure, which FillRows rethrows once every thread has stopped.
 */
#include "python/TableFrame.h"

#include <cmath>

#include "python/ColumnSet.h"
#include "python/Errors.h"
#include "python/Results.h"
#include "python/RowThreads.h"

namespace nuk::python {

namespace py = pybind11;

namespace {

// Column names as nuk's CSV names them (ResultSheets' keys).
class TableRows {
public:
    // Every column is fetched by name here, on the calling thread, before any thread starts, so
    // Fill only indexes the columns it already holds. The ColumnSet must outlive this object.
    TableRows(const reaction::Engine& engine, ColumnSet& columns)
        : engine_(engine),
          entries_(engine.table().entries()),
          z_(columns.Integers("z")),
          n_(columns.Integers("n")),
          a_(columns.Integers("a")),
          element_(columns.TextColumn("element")),
          nuclide_(columns.TextColumn("nuclide")),
          massExcess_(columns, "mass_excess", "MeV", false),
          bindingPerNucleon_(columns, "binding_per_nucleon", "MeV", false),
          betaDecay_(columns, "beta_decay", "MeV", false),
          atomicMass_(columns, "atomic_mass", "u", false),
          sn_(columns, "sn", "MeV", true),
          sp_(columns, "sp", "MeV", true),
          s2n_(columns, "s2n", "MeV", true),
          s2p_(columns, "s2p", "MeV", true),
          qAlpha_(columns, "q_alpha", "MeV", true),
          halfLifeSeconds_(columns.Numbers("half_life_seconds")),
          halfLife_(columns.TextColumn("half_life")),
          spinParity_(columns.TextColumn("spin_parity")) {}

    void Fill(std::size_t row) {
        // The row must be below the table's entry count; TableColumns sizes the ColumnSet to that
        // same count.
        const ame::MassEntry& entry = entries_[row];
        z_[row] = entry.Z;
        n_[row] = entry.N();
        a_[row] = entry.A;
        element_[row] = entry.element.str();
        const auto found =
            engine_.Properties(entry.Z, entry.A, ' ', reaction::PropertySet::TableRow);
        if (!found) {
            // NUBASE that cannot be read fails every nuclide alike.
            throw DataFailure(found.error().message);
        }
        const reaction::NuclideProperties& p = *found;
        nuclide_[row] = p.name;
        massExcess_.Put(row, MeasuredOf(p.massExcess));
        bindingPerNucleon_.Put(row, MeasuredOf(p.bindingPerNucleon));
        betaDecay_.Put(row, MeasuredOf(p.betaDecay));
        atomicMass_.Put(row, MeasuredOf(p.atomicMass, true));
        sn_.Put(row, QValueOf(p.Sn));
        sp_.Put(row, QValueOf(p.Sp));
        s2n_.Put(row, QValueOf(p.S2n));
        s2p_.Put(row, QValueOf(p.S2p));
        qAlpha_.Put(row, QValueOf(p.Qalpha));
        // With no state, the half-life and spin cells keep whatever value the ColumnSet gave them.
        if (p.state) {
            // Stable and unknown alike: no number of seconds.
            if (std::isfinite(p.state->halfLifeSeconds)) {
                halfLifeSeconds_[row] = p.state->halfLifeSeconds;
            }
            // An empty string also leaves the cell as it was, rather than writing an empty text.
            if (!p.state->halfLife.empty()) {
                halfLife_[row] = p.state->halfLife;
            }
            if (!p.state->spinParity.empty()) {
                spinParity_[row] = p.state->spinParity;
            }
        }
    }

private:
    // Held by reference: the engine and its table must outlive every call to Fill.
    const reaction::Engine& engine_;
    std::span<const ame::MassEntry> entries_;
    std::vector<std::int64_t>& z_;
    std::vector<std::int64_t>& n_;
    std::vector<std::int64_t>& a_;
    Texts& element_;
    Texts& nuclide_;
    ColumnSet::Measure massExcess_;
    ColumnSet::Measure bindingPerNucleon_;
    ColumnSet::Measure betaDecay_;
    ColumnSet::Measure atomicMass_;
    ColumnSet::Measure sn_;
    ColumnSet::Measure sp_;
    ColumnSet::Measure s2n_;
    ColumnSet::Measure s2p_;
    ColumnSet::Measure qAlpha_;
    std::vector<double>& halfLifeSeconds_;
    Texts& halfLife_;
    Texts& spinParity_;
};

}  // namespace

// A threads of nullopt lets ThreadsFor choose one per core; ThreadsFor also never gives more
// threads than there are blocks of rows.
py::dict TableColumns(const reaction::Engine& engine, std::optional<unsigned> threads) {
    const std::size_t count = engine.table().entries().size();
    ColumnSet columns(count);
    TableRows rows(engine, columns);
    {
        // The GIL is released only for the fill, which touches no Python object. It is taken back
        // at the end of the block, before ToDict builds Python objects.
        py::gil_scoped_release released;
        FillRows(count, ThreadsFor(count, threads), [&](std::size_t row) { rows.Fill(row); });
    }
    return columns.ToDict();
}

}  // namespace nuk::python
