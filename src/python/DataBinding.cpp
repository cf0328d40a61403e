/*
 * Defines the Python class nuk._nuk.Data over a DataHandle. Each question is bound to a free
 * function or lambda that turns Python arguments into engine requests. Construction goes through
 * MakeData, which checks its arguments with the GIL held and loads the data with it released. q
 * and kin_columns take an optional charge; when it is given they build a separate engine over the
 * same data with EngineFor, and otherwise the handle's own engine answers. A std::invalid_argument
 * thrown here reaches Python as ValueError through pybind11.
 */
#include "python/DataBinding.h"

#include <algorithm>
#include <stdexcept>

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include "ame/DataFiles.h"
#include "python/BatchFrame.h"
#include "python/ChannelsFrame.h"
#include "python/DataHandle.h"
#include "python/Errors.h"
#include "python/KinFrame.h"
#include "python/ModuleFolder.h"
#include "python/ResultBindings.h"
#include "python/Results.h"
#include "python/TableFrame.h"

namespace nuk::python {

namespace py = pybind11;

namespace {

// Rejects an edition given together with a table, and any edition year not in kEditionYears. With
// no data folder given, the shipped one from ShippedDataFolder is used.
std::unique_ptr<DataHandle> MakeData(std::optional<int> edition,
                                     std::optional<std::filesystem::path> table,
                                     std::optional<std::filesystem::path> dataFolder) {
    if (edition && table) {
        throw std::invalid_argument("give an edition or a table, not both");
    }
    if (edition && std::find(ame::kEditionYears.begin(), ame::kEditionYears.end(), *edition) ==
                       ame::kEditionYears.end()) {
        throw std::invalid_argument("no edition of " + std::to_string(*edition) +
                                    " is shipped (2003, 2012, 2016, 2020)");
    }
    DataRequest request{edition, std::move(table),
                        dataFolder ? std::move(*dataFolder) : ShippedDataFolder()};
    // The GIL is released only around the load. A DataFailure thrown while loading unwinds through
    // the release, which takes the GIL back before the translator raises DataError.
    py::gil_scoped_release released;
    return std::make_unique<DataHandle>(request);
}

// A charge of 0 is allowed and only a negative one is refused. With a charge, the engine for that
// charge state is built for this one call and passed as a temporary.
QResult Q(const DataHandle& data, const std::string& reaction, std::optional<double> energy,
          bool perNucleon, std::optional<int> charge) {
    if (charge && *charge < 0) {
        throw std::invalid_argument("the beam's charge state must be 0 or more, not " +
                                    std::to_string(*charge));
    }
    const std::optional<BeamEnergy> beam =
        energy ? std::optional(BeamEnergy{*energy, perNucleon}) : std::nullopt;
    if (!charge) {
        return AnswerQ(data.engine(), data.facts(), reaction, beam);
    }
    return AnswerQ(data.EngineFor(reaction::ChargeStates{charge}), data.facts(), reaction, beam);
}

// Unlike q, the energy is required here. KinColumns takes the facts by reference, so the shared
// pointer is dereferenced.
py::dict Kin(const DataHandle& data, const std::string& reaction, double energy, bool perNucleon,
             std::optional<std::string> angleText, std::optional<std::vector<double>> angles,
             std::optional<int> charge) {
    if (charge && *charge < 0) {
        throw std::invalid_argument("the beam's charge state must be 0 or more, not " +
                                    std::to_string(*charge));
    }
    const KinRequest request{reaction, BeamEnergy{energy, perNucleon}, std::move(angleText),
                             std::move(angles)};
    if (!charge) {
        return KinColumns(data.engine(), *data.facts(), request);
    }
    return KinColumns(data.EngineFor(reaction::ChargeStates{charge}), *data.facts(), request);
}

}  // namespace

// The Python keywords are edition, table, data_folder, reaction, energy, per_nucleon, charge,
// nuclide, threads, lines, entrance, max, particles, angle_text and angles. In kin_columns,
// py::kw_only makes energy and every argument after it keyword-only.
void AddDataClass(py::module_& module) {
    py::class_<DataHandle>(module, "Data")
        .def(py::init(&MakeData), py::arg("edition") = py::none(), py::arg("table") = py::none(),
             py::arg("data_folder") = py::none())
        .def_property_readonly("data_folder", &DataHandle::dataFolder)
        .def_property_readonly("data",
                               [](const DataHandle& data) { return DataDict(*data.facts()); })
        .def("q", &Q, py::arg("reaction"), py::arg("energy") = py::none(),
             py::arg("per_nucleon") = false, py::arg("charge") = py::none())
        .def(
            "info",
            [](const DataHandle& data, const std::string& nuclide) {
                return AnswerInfo(data.engine(), data.facts(), nuclide);
            },
            py::arg("nuclide"))
        .def(
            "decay",
            [](const DataHandle& data, const std::string& nuclide) {
                return AnswerDecays(data.engine(), nuclide);
            },
            py::arg("nuclide"))
        .def(
            "table_columns",
            [](const DataHandle& data, std::optional<unsigned> threads) {
                return TableColumns(data.engine(), threads);
            },
            py::arg("threads") = py::none())
        .def(
            "batch_columns",
            [](const DataHandle& data, const py::sequence& lines, std::optional<unsigned> threads) {
                return BatchColumns(data.engine(), lines, threads);
            },
            py::arg("lines"), py::arg("threads") = py::none())
        .def(
            "channel_columns",
            [](const DataHandle& data, const std::string& entrance, std::optional<double> energy,
               bool perNucleon, int most, std::optional<std::string> particles) {
                // The energy starts empty and is set only when one is given, so per_nucleon has no
                // effect without an energy. `max` becomes maxEjectiles, which OptionsOf checks for
                // the range 0 to 10.
                ChannelsRequest request{entrance, std::nullopt, most, std::move(particles)};
                if (energy) {
                    request.energy = BeamEnergy{*energy, perNucleon};
                }
                return ChannelColumns(data.engine(), *data.facts(), request);
            },
            py::arg("entrance"), py::arg("energy") = py::none(), py::arg("per_nucleon") = false,
            py::arg("max") = 3, py::arg("particles") = py::none())
        .def("kin_columns", &Kin, py::arg("reaction"), py::kw_only(), py::arg("energy"),
             py::arg("per_nucleon") = false, py::arg("angle_text") = py::none(),
             py::arg("angles") = py::none(), py::arg("charge") = py::none());
}

}  // namespace nuk::python
