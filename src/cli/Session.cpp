/*
 * Holds one run's state (the settings, the streams, the data service and the pictures module) and
 * builds engines from it on demand. Engine loads the chosen table once. EditionEngine keeps one
 * engine per shipped year in a map. Both go through MakeEngine, which reports a load error on the
 * error stream and returns null. Writers, error messages and provenance text are all bound to the
 * session's streams.
 */
#include "cli/Session.h"

#include <ostream>

#include "ame/DataFiles.h"
#include "cli/output/ErrorText.h"
#include "reaction/ProvenanceText.h"

namespace nuk::cli {

// An empty data folder gives the pictures module an empty path instead of one built in the private
// folder beside it.
Session::Session(Settings settings, std::filesystem::path dataFolder, Streams streams)
    : settings_(std::move(settings)),
      streams_(streams),
      data_(dataFolder),
      pictures_(dataFolder.empty()
                    ? std::filesystem::path()
                    : ame::PrivateFolderBeside(dataFolder) / plot::kPictureModuleFolder /
                          plot::kPictureModuleFileName) {}

Session::~Session() = default;

const reaction::Engine* Session::Engine() {
    // The load is guarded by loadTried_ rather than by engine_, so a failed load, which leaves
    // engine_ null, is reported once and not tried again on later calls.
    if (!loadTried_) {
        loadTried_ = true;
        engine_ = MakeEngine(data::DataChoice{settings_.edition, settings_.table});
    }
    return engine_.get();
}

const reaction::Engine* Session::EditionEngine(int year) {
    // try_emplace adds a null entry only for a year not seen before. A year whose load failed
    // keeps its null entry, so it is neither loaded nor reported a second time.
    auto [found, added] = editionEngines_.try_emplace(year);
    if (added) {
        // An edition engine uses the shipped year with no table, whatever --table says.
        found->second = MakeEngine(data::DataChoice{year, std::nullopt});
    }
    return found->second.get();
}

std::unique_ptr<reaction::Engine> Session::MakeEngine(const data::DataChoice& choice) {
    auto loaded = data_.Load(choice);
    if (!loaded) {
        ReportError(loaded.error());
        return nullptr;
    }
    const data::LoadedData& data = **loaded;
    // A table given where the shipped data cannot be found goes without
    // NUBASE (no isomers, no half-lives).
    return data.nubase
               ? std::make_unique<reaction::Engine>(data.table, *data.nubase,
                                                    ChargeStatesOf(settings_))
               : std::make_unique<reaction::Engine>(data.table, nullptr, ChargeStatesOf(settings_));
}

// Each call that finds no entries reports the error again.
const plot::PictureEntries* Session::Pictures() {
    const auto entries = pictures_.Entries();
    if (!entries) {
        ReportError("pictures cannot be drawn: " + entries.error());
        return nullptr;
    }
    return *entries;
}

void Session::ReportError(std::string_view message, std::string_view input,
                          std::optional<std::size_t> position) {
    streams_.err << ErrorText(message, input, position);
    // Flushed at once so the message is not held back behind later output when the error stream is
    // buffered.
    streams_.err.flush();
}

std::unique_ptr<Writer> Session::MakeWriter(std::vector<const Sheet*> sheets, bool withLines,
                                            bool withErrors) {
    return cli::MakeWriter(
        streams_.out, {settings_.format, settings_.unit, withLines, withErrors, settings_.wide},
        std::move(sheets));
}

std::string Session::ProvenanceText() const {
    // Empty until Engine has loaded successfully; edition engines go through ProvenanceTextOf
    // instead.
    return engine_ ? ProvenanceTextOf(*engine_) : std::string();
}

std::string Session::ProvenanceTextOf(const reaction::Engine& engine) {
    return reaction::ProvenanceText(engine.provenance());
}

}  // namespace nuk::cli
