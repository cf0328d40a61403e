/*
 * Registers the answer structs of Results.h as Python classes whose fields can be read but not
 * set, and turns a DataFacts into the nested dict that nuk --json calls "data". Each AddX function
 * declares one or more classes with py::class_, and AddResultClasses runs them all from the
 * module's init. The stl.h include lets std::optional fields come out as None or their value, and
 * std::vector fields as Python lists. Value is the shared piece: QResult, NuclideInfo and
 * DecayResult expose Value fields, and QResult also lifts its q's parts to its own top level.
 */
#include "python/ResultBindings.h"

#include <pybind11/stl.h>

#include "python/Results.h"

namespace nuk::python {

namespace py = pybind11;

namespace {

// No constructor is bound, so Python only gets Values from the answer functions. float(v) gives
// the bare number, str(v) gives the rounded text with sigma and unit, and repr wraps that same
// text in angle brackets.
void AddValue(py::module_& module) {
    py::class_<Value>(module, "Value",
                      "A number with its uncertainty: value and sigma in the unit named (MeV for "
                      "energies, u for atomic masses), estimated when it rests on an estimated "
                      "('#') value; for a Q-value also source (where sigma comes from) and "
                      "sigma_masses (sigma from the masses in quadrature, beside a tabulated "
                      "sigma; else None).")
        .def_readonly("value", &Value::value)
        .def_readonly("sigma", &Value::sigma)
        .def_readonly("estimated", &Value::estimated)
        .def_readonly("unit", &Value::unit)
        .def_readonly("source", &Value::source)
        .def_readonly("sigma_masses", &Value::sigmaMasses)
        .def("__float__", [](const Value& v) { return v.value; })
        .def("__str__", &Value::Text)
        .def("__repr__", [](const Value& v) { return "<Value " + v.Text() + ">"; });
}

// The first five properties copy parts of the nested q Value, so result.value works as well as
// result.q.value. The source getter dereferences the optional and relies on AnswerQ having filled
// q through QValueOf, which always sets source. data builds a new dict from the shared DataFacts
// on every access, so editing that dict leaves the result unchanged. str and repr are the same
// one-line text: the reaction, then its Q.
void AddQResult(py::module_& module) {
    py::class_<QResult>(module, "QResult",
                        "The Q-value of a reaction or decay, energies in MeV: value, sigma, "
                        "estimated, source (where sigma comes from, as nuk q --json's "
                        "sigma_source), sigma_masses; threshold and threshold_nonrelativistic "
                        "(Value, lab beam energy; None for exoergic reactions and decays); "
                        "reaction (as the engine writes it), input; beam_energy, e_cm, "
                        "excitation (E* of a single final nucleus), e_cm_plus_q (None without "
                        "an energy); data (where the numbers come from).")
        .def_property_readonly("value", [](const QResult& r) { return r.q.value; })
        .def_property_readonly("sigma", [](const QResult& r) { return r.q.sigma; })
        .def_property_readonly("estimated", [](const QResult& r) { return r.q.estimated; })
        .def_property_readonly("source", [](const QResult& r) { return *r.q.source; })
        .def_property_readonly("sigma_masses", [](const QResult& r) { return r.q.sigmaMasses; })
        .def_readonly("q", &QResult::q)
        .def_readonly("threshold", &QResult::threshold)
        .def_readonly("threshold_nonrelativistic", &QResult::thresholdNonRelativistic)
        .def_readonly("reaction", &QResult::reaction)
        .def_readonly("input", &QResult::input)
        .def_readonly("beam_energy", &QResult::beamEnergy)
        .def_readonly("e_cm", &QResult::centreOfMass)
        .def_readonly("excitation", &QResult::excitation)
        .def_readonly("e_cm_plus_q", &QResult::available)
        .def_property_readonly("data", [](const QResult& r) { return DataDict(*r.data); })
        .def("__str__", &QResult::Text)
        .def("__repr__", &QResult::Text);
}

// DecayMode and IsomerState are the element types of NuclideInfo's decay_modes and isomers. With
// stl.h, each access to such a vector field yields a fresh list copy, so appending to it does not
// change the NuclideInfo.
void AddNuclideInfo(py::module_& module) {
    py::class_<DecayModeEntry>(module, "DecayMode",
                               "A decay mode as NUBASE lists it: mode, relation ('=', '~', '<', "
                               "'>', '=?', '?'), percent and sigma (None where not given), text.")
        .def_readonly("mode", &DecayModeEntry::mode)
        .def_readonly("relation", &DecayModeEntry::relation)
        .def_readonly("percent", &DecayModeEntry::percent)
        .def_readonly("sigma", &DecayModeEntry::sigma)
        .def_readonly("text", &DecayModeEntry::text)
        .def("__repr__", [](const DecayModeEntry& m) { return "<DecayMode " + m.text + ">"; });
    // The isomer letter is held as a char and handed out as a one-character str, e.g. 'm' for
    // 242mAm.
    py::class_<IsomerState>(module, "IsomerState",
                            "Another state of the nuclide in NUBASE: name, isomer letter, "
                            "excitation (MeV), half_life (as NUBASE writes it), "
                            "half_life_seconds, spin_parity.")
        .def_readonly("name", &IsomerState::name)
        .def_property_readonly("isomer",
                               [](const IsomerState& s) { return std::string(1, s.isomer); })
        .def_readonly("excitation", &IsomerState::excitation)
        .def_readonly("half_life", &IsomerState::halfLife)
        .def_readonly("half_life_seconds", &IsomerState::halfLifeSeconds)
        .def_readonly("spin_parity", &IsomerState::spinParity)
        .def("__repr__", [](const IsomerState& s) { return "<IsomerState " + s.name + ">"; });
    // z, a and n map the capitalised C++ fields Z, A and N. Every energy field is an optional
    // Value, so a quantity the table lacks reads as None rather than zero. data is rebuilt from
    // the shared DataFacts on each access, as for QResult. repr is NuclideInfo::Text: the name
    // with its mass excess, or "unknown".
    py::class_<NuclideInfo>(module, "NuclideInfo",
                            "What nuk info says of a nuclide, energies in MeV (Value, None where "
                            "the table has none): mass_excess, binding_per_nucleon, binding, "
                            "beta_decay, atomic_mass (u), mass_energy, sn, sp, s2n, s2p, q_alpha, "
                            "q_beta_minus, q_ec (with their sigma sources); from NUBASE "
                            "half_life (as written), half_life_seconds (inf when stable, nan "
                            "when unknown), spin_parity, decay_modes, isomers.")
        .def_readonly("input", &NuclideInfo::input)
        .def_readonly("name", &NuclideInfo::name)
        .def_readonly("z", &NuclideInfo::Z)
        .def_readonly("a", &NuclideInfo::A)
        .def_readonly("n", &NuclideInfo::N)
        .def_readonly("mass_excess", &NuclideInfo::massExcess)
        .def_readonly("binding_per_nucleon", &NuclideInfo::bindingPerNucleon)
        .def_readonly("binding", &NuclideInfo::binding)
        .def_readonly("beta_decay", &NuclideInfo::betaDecay)
        .def_readonly("atomic_mass", &NuclideInfo::atomicMass)
        .def_readonly("mass_energy", &NuclideInfo::massEnergy)
        .def_readonly("sn", &NuclideInfo::Sn)
        .def_readonly("sp", &NuclideInfo::Sp)
        .def_readonly("s2n", &NuclideInfo::S2n)
        .def_readonly("s2p", &NuclideInfo::S2p)
        .def_readonly("q_alpha", &NuclideInfo::Qalpha)
        .def_readonly("q_beta_minus", &NuclideInfo::QbetaMinus)
        .def_readonly("q_ec", &NuclideInfo::QEC)
        .def_readonly("half_life", &NuclideInfo::halfLife)
        .def_readonly("half_life_seconds", &NuclideInfo::halfLifeSeconds)
        .def_readonly("spin_parity", &NuclideInfo::spinParity)
        .def_readonly("decay_modes", &NuclideInfo::decayModes)
        .def_readonly("isomers", &NuclideInfo::isomers)
        .def_property_readonly("data", [](const NuclideInfo& i) { return DataDict(*i.data); })
        .def("__repr__", &NuclideInfo::Text);
}

// Only __repr__ is bound, so str() of a row falls back to it and gives parent, mode and Q. Unlike
// the other answers, a row has no data property, because the struct has no data field.
void AddDecayResult(py::module_& module) {
    py::class_<DecayResult>(module, "DecayResult",
                            "One decay mode of nuk decay, energies in MeV: parent, mode (the "
                            "notation's code), decay (as a reaction, or None), q (Value, None "
                            "where not computed), emitted and recoil (kinetic energies of two "
                            "bodies out), observed (NUBASE lists it), branching_percent, "
                            "branching_sigma, branching_relation, branching_basis ('listed', "
                            "'sum', 'in sum', 'derived'), nubase_entry.")
        .def_readonly("parent", &DecayResult::parent)
        .def_readonly("mode", &DecayResult::mode)
        .def_readonly("decay", &DecayResult::decay)
        .def_readonly("q", &DecayResult::q)
        .def_readonly("emitted", &DecayResult::emitted)
        .def_readonly("recoil", &DecayResult::recoil)
        .def_readonly("observed", &DecayResult::observed)
        .def_readonly("branching_percent", &DecayResult::branchingPercent)
        .def_readonly("branching_sigma", &DecayResult::branchingSigma)
        .def_readonly("branching_relation", &DecayResult::branchingRelation)
        .def_readonly("branching_basis", &DecayResult::branchingBasis)
        .def_readonly("nubase_entry", &DecayResult::nubaseEntry)
        .def("__repr__", &DecayResult::Text);
}

}  // namespace

// Builds a new dict on each call. edition and constants are strings, files is a list of {name,
// hash} dicts in the order DataFactsOf stored them, and nubase is one such dict, or None when
// facts.nubase is empty. For example, facts with two table files and no NUBASE give a two-element
// files list and nubase None.
py::dict DataDict(const DataFacts& facts) {
    py::dict data;
    data["edition"] = facts.edition;
    py::list files;
    for (const auto& [name, hash] : facts.files) {
        py::dict file;
        file["name"] = name;
        file["hash"] = hash;
        files.append(file);
    }
    data["files"] = files;
    if (facts.nubase) {
        py::dict nubase;
        nubase["name"] = facts.nubase->first;
        nubase["hash"] = facts.nubase->second;
        data["nubase"] = nubase;
    } else {
        data["nubase"] = py::none();
    }
    data["constants"] = facts.constants;
    return data;
}

// Called from the module's init. pybind11 raises when the same C++ type is registered twice, so
// this is meant to run once per module.
void AddResultClasses(py::module_& module) {
    AddValue(module);
    AddQResult(module);
    AddNuclideInfo(module);
    AddDecayResult(module);
}

}  // namespace nuk::python
