/*
 * Turns a survey of the exit channels of one entrance into Python columns and attributes.
 * ChannelColumns releases the GIL, then parses the entrance and builds the survey options with
 * OptionsOf. It runs SurveyChannels and has Fill write one row per channel into a ColumnSet sized
 * to the channel count. Only after the GIL is back do ToDict and Attributes make Python objects,
 * because the GIL-free block must not touch any. Faults in the entrance or particle text go
 * through ThrowNotation; an out-of-range count or energy is thrown as std::invalid_argument.
 */
#include "python/ChannelsFrame.h"

#include <algorithm>
#include <stdexcept>

#include <pybind11/stl.h>

#include "python/ColumnSet.h"
#include "python/Energies.h"
#include "python/Errors.h"
#include "python/ResultBindings.h"
#include "reaction/BeamEnergy.h"
#include "reaction/ExitChannels.h"
#include "reaction/ProvenanceText.h"

namespace nuk::python {

namespace py = pybind11;

namespace {

// Checks the request and turns it into survey options. With no particle text the options keep
// their own default set. The beam energy is turned into keV by BeamKeVOf, with the per-nucleon
// flag and the entrance's projectile passed along.
reaction::SurveyOptions OptionsOf(const ChannelsRequest& request,
                                  const reaction::Entrance& entrance) {
    reaction::SurveyOptions options;
    if (request.particles) {
        const auto particles = reaction::ParseParticleSet(*request.particles);
        if (!particles) {
            ThrowNotation(*request.particles, particles.error());
        }
        options.particles = *particles;
    }
    // Both ends are allowed: 0 and 10 pass, while -1 or 11 throws "max must be 0 to 10, not 11".
    // The check comes after the particle set, so a bad set is reported first.
    if (request.maxEjectiles < 0 || request.maxEjectiles > 10) {
        throw std::invalid_argument("max must be 0 to 10, not " +
                                    std::to_string(request.maxEjectiles));
    }
    options.maxEjectiles = request.maxEjectiles;
    // With no energy, beamKeV stays empty, and Fill then leaves out the open, available and
    // above_threshold columns altogether.
    if (request.energy) {
        const auto beamKeV = reaction::BeamKeVOf(request.energy->MeV, request.energy->perNucleon,
                                                 entrance.projectile);
        if (!beamKeV) {
            throw std::invalid_argument(beamKeV.error().message);
        }
        options.beamKeV = *beamKeV;
    }
    return options;
}

// Makes every column first, in the order the output lists them, then writes the rows. Any cell
// that is not written keeps its default: NaN, 0, false or None. For example, a channel without a
// threshold leaves threshold_MeV NaN.
void Fill(const reaction::ChannelSurvey& survey, const std::vector<reaction::Species>& particles,
          ColumnSet& columns) {
    const auto& channels = survey.channels;
    auto& notation = columns.TextColumn("channel");
    auto& ejectiles = columns.TextColumn("ejectiles");
    auto& residual = columns.TextColumn("residual");
    auto& emitted = columns.Integers("emitted");
    ColumnSet::Measure q(columns, "q", "MeV", true);
    ColumnSet::Measure threshold(columns, "threshold", "MeV", false);
    ColumnSet::Measure nonRelativistic(columns, "threshold_nonrelativistic", "MeV", false);
    // The beam columns are made only when the survey has a beam energy. A survey without one
    // therefore has no such columns at all, rather than columns of NaN.
    std::vector<std::uint8_t>* open = nullptr;
    std::optional<ColumnSet::Measure> available;
    std::optional<ColumnSet::Measure> aboveThreshold;
    if (survey.beamKeV) {
        open = &columns.Flags("open");
        available.emplace(columns, "available", "MeV", false);
        aboveThreshold.emplace(columns, "above_threshold", "MeV", false);
    }
    // One column per charged particle of the set, as nuk's.
    std::vector<std::pair<reaction::Species, ColumnSet::Measure>> barriers;
    for (const auto& particle : particles) {
        // Neutral particles (Z = 0) get no barrier column. Measure adds the unit, so each charged
        // particle gets coulomb_barrier_<name>_MeV, coulomb_barrier_<name>_sigma_MeV and
        // coulomb_barrier_<name>_estimated.
        if (particle.Z > 0) {
            barriers.emplace_back(
                particle,
                ColumnSet::Measure(columns, "coulomb_barrier_" + reaction::Name(particle, true),
                                   "MeV", false));
        }
    }
    // Row i is channels[i], so the rows keep the order the survey gives.
    for (std::size_t row = 0; row < channels.size(); ++row) {
        const reaction::ExitChannel& channel = channels[row];
        notation[row] = channel.notation();
        ejectiles[row] = channel.label();
        residual[row] = reaction::Name(channel.residual);
        emitted[row] = channel.ejectileCount();
        q.Put(row, QValueOf(channel.q));
        // Both threshold columns take their sigma from the threshold and the estimated flag from
        // the channel's Q-value.
        if (channel.threshold) {
            threshold.Put(row, MeasuredEnergy(channel.threshold->relativisticKeV,
                                              channel.threshold->sigmaKeV, channel.q.estimated));
            nonRelativistic.Put(row,
                                MeasuredEnergy(channel.threshold->nonRelativisticKeV,
                                               channel.threshold->sigmaKeV, channel.q.estimated));
        }
        if (survey.beamKeV) {
            (*open)[row] = channel.open() ? 1 : 0;
            available->Put(row, MeasuredEnergy(*channel.availableKeV, channel.q.sigmaKeV,
                                               channel.q.estimated));
            // A channel without a threshold counts as threshold 0 with sigma 0. A 10000 keV beam
            // then stands 10000 keV above threshold, and over a 2500 keV threshold it stands 7500
            // keV above.
            const double thresholdKeV =
                channel.threshold ? channel.threshold->relativisticKeV : 0.0;
            const double sigma = channel.threshold ? channel.threshold->sigmaKeV : 0.0;
            aboveThreshold->Put(
                row, MeasuredEnergy(*survey.beamKeV - thresholdKeV, sigma, channel.q.estimated));
        }
        // For each charged particle, searches the channel's barriers by ejectile. A channel with
        // no entry for that particle leaves NaN in the column. Barriers are written with sigma 0
        // and are never marked as estimated.
        for (auto& [particle, column] : barriers) {
            const auto barrier =
                std::find_if(channel.barriers.begin(), channel.barriers.end(),
                             [&](const reaction::Barrier& b) { return b.ejectile == particle; });
            if (barrier != channel.barriers.end()) {
                column.Put(row, MeasuredEnergy(barrier->keV, 0.0, false));
            }
        }
    }
}

// Holds the facts of the whole survey, written once rather than per row. fusion_q, beam_energy,
// e_cm and excitation are None when the survey lacks them. The excitation borrows its sigma and
// estimated flag from the fusion Q-value, which it reads whenever an excitation is present.
py::dict Attributes(const reaction::ChannelSurvey& survey, const DataFacts& facts) {
    py::dict attrs;
    attrs["entrance"] = reaction::Name(survey.entrance.projectile, true) + " + " +
                        reaction::Name(survey.entrance.target);
    attrs["compound"] = reaction::Name(survey.compound);
    attrs["fusion_q"] = survey.fusionQ ? py::cast(QValueOf(*survey.fusionQ)) : py::none();
    attrs["entrance_barrier"] = MeV(survey.entranceBarrierKeV);
    attrs["beam_energy"] = survey.beamKeV ? py::cast(MeV(*survey.beamKeV)) : py::none();
    attrs["e_cm"] = survey.centreOfMassKeV ? py::cast(MeV(*survey.centreOfMassKeV)) : py::none();
    attrs["excitation"] =
        survey.compoundExcitationKeV
            ? py::cast(MeasuredEnergy(*survey.compoundExcitationKeV, survey.fusionQ->sigmaKeV,
                                      survey.fusionQ->estimated))
            : py::none();
    attrs["skipped"] = survey.skipped;
    attrs["skipped_residuals"] = survey.skippedResiduals;
    attrs["data"] = DataDict(facts);
    return attrs;
}

}  // namespace

// survey and columns are optionals declared outside the block so they outlive the GIL release. An
// exception thrown inside unwinds through gil_scoped_release, which takes the GIL back before the
// exception reaches pybind11.
py::dict ChannelColumns(const reaction::Engine& engine, const DataFacts& facts,
                        const ChannelsRequest& request) {
    std::optional<reaction::ChannelSurvey> survey;
    std::optional<ColumnSet> columns;
    {
        py::gil_scoped_release released;
        const auto entrance = reaction::ParseEntrance(engine, request.entrance);
        if (!entrance) {
            ThrowNotation(request.entrance, entrance.error());
        }
        const reaction::SurveyOptions options = OptionsOf(request, *entrance);
        auto surveyed = reaction::SurveyChannels(engine, *entrance, options);
        if (!surveyed) {
            throw std::invalid_argument(surveyed.error().message);
        }
        survey = std::move(surveyed).value();
        // The set is sized to the channel count before Fill, because every column it makes gets
        // exactly that many cells.
        columns.emplace(survey->channels.size());
        Fill(*survey, options.particles, *columns);
    }
    // Runs with the GIL held again, so Python objects may now be made.
    py::dict answer;
    answer["columns"] = columns->ToDict();
    answer["attrs"] = Attributes(*survey, facts);
    return answer;
}

}  // namespace nuk::python
