#include "cli/Session.h"

#include <ostream>

#include "ame/DataFiles.h"
#include "ame/ShippedData.h"
#include "cli/output/ErrorText.h"

namespace nuk::cli {

namespace {

std::string LoadErrorText(const ame::LoadError& error) {
    std::string text = error.path.string();
    if (error.lineNumber > 0) {
        text += ", line " + std::to_string(error.lineNumber);
    }
    return text + ": " + error.message;
}

// Without its own location the program has no shipped data it could trust:
// never the working folder's.
constexpr const char* kNoDataFolderText =
    "the shipped data cannot be found: where this program lies is unknown (no /proc/self/exe); "
    "give a mass table with --table";

std::string FilesText(const std::vector<ame::SourceFile>& files) {
    std::string text;
    for (const auto& file : files) {
        if (!text.empty()) {
            text += ", ";
        }
        text += file.path.filename().string() + " " + file.shortHash;
    }
    return text;
}

}  // namespace

Session::Session(Settings settings, std::filesystem::path dataFolder, Streams streams)
    : settings_(std::move(settings)),
      dataFolder_(std::move(dataFolder)),
      streams_(streams),
      pictures_(dataFolder_.empty()
                    ? std::filesystem::path()
                    : ame::PrivateFolderBeside(dataFolder_) / plot::kPictureModuleFolder /
                          plot::kPictureModuleFileName) {}

Session::~Session() = default;

const reaction::Engine* Session::Engine() {
    if (!loadTried_) {
        loadTried_ = true;
        if (Load()) {
            // A table given where the shipped data cannot be found goes
            // without NUBASE (no isomers, no half-lives).
            engine_ = dataFolder_.empty()
                          ? std::make_unique<reaction::Engine>(*table_, nullptr,
                                                               ChargeStatesOf(settings_))
                          : std::make_unique<reaction::Engine>(*table_, NubaseOnDemand(),
                                                               ChargeStatesOf(settings_));
        }
    }
    return engine_.get();
}

const plot::PictureEntries* Session::Pictures() {
    const auto entries = pictures_.Entries();
    if (!entries) {
        ReportError("pictures cannot be drawn: " + entries.error());
        return nullptr;
    }
    return *entries;
}

bool Session::Load() {
    if (dataFolder_.empty() && !settings_.table) {
        ReportError(kNoDataFolderText);
        return false;
    }
    Result<ame::Table, ame::LoadError> table = [&]() -> Result<ame::Table, ame::LoadError> {
        if (settings_.table && dataFolder_.empty()) {
            readBuffer_.ReserveFor({*settings_.table});
            return ame::LoadMassFile(*settings_.table, readBuffer_);
        }
        if (settings_.table) {
            readBuffer_.ReserveFor({*settings_.table, ame::NubaseFileIn(dataFolder_)});
            return ame::LoadMassFile(*settings_.table, readBuffer_);
        }
        const int year = settings_.edition.value_or(2020);
        const auto files = ame::EditionFilesIn(dataFolder_, year);
        if (!files) {
            return ame::LoadError{dataFolder_, 0,
                                  "no edition of " + std::to_string(year) + " is shipped"};
        }
        readBuffer_.ReserveFor(
            {files->mass, files->rct1, files->rct2, ame::NubaseFileIn(dataFolder_)});
        return ame::LoadShippedEdition(*files, readBuffer_);
    }();
    if (!table) {
        ReportError("cannot use the mass table " + LoadErrorText(table.error()));
        return false;
    }
    table_.emplace(std::move(table).value());
    if (!dataFolder_.empty()) {
        ReadNubase();
    }
    return true;
}

void Session::ReadNubase() {
    if (nubaseText_ || nubase_ || nubaseError_) {
        return;
    }
    auto text = ame::ReadTextFile(ame::NubaseFileIn(dataFolder_), readBuffer_);
    if (!text) {
        // Told by the questions that need NUBASE, which the others answer without.
        nubaseError_ = "cannot use NUBASE " + LoadErrorText(text.error());
        return;
    }
    nubaseSource_ = text->source;
    nubaseText_.emplace(std::move(text).value());
}

Result<const ame::Nubase*, std::string> Session::ParsedNubase() {
    if (!nubase_ && !nubaseError_ && !nubaseText_) {
        nubaseError_ = "NUBASE was not read";  // an engine made without ReadNubase
    }
    if (!nubase_ && !nubaseError_) {
        auto nubase = ame::LoadShippedNubaseText(*nubaseText_);
        readBuffer_.GiveBack(std::move(*nubaseText_));
        nubaseText_.reset();
        if (nubase) {
            nubase_.emplace(std::move(nubase).value());
        } else {
            nubaseError_ = "cannot use NUBASE " + LoadErrorText(nubase.error());
        }
    }
    if (nubaseError_) {
        return *nubaseError_;
    }
    return &*nubase_;
}

reaction::NubaseAccess Session::NubaseOnDemand() {
    return reaction::NubaseAccess{
        [this] { return ParsedNubase(); },
        nubaseError_ ? std::nullopt : std::optional<ame::SourceFile>(nubaseSource_)};
}

struct Session::Edition {
    ame::Table table;
    std::unique_ptr<reaction::Engine> engine;
};

const reaction::Engine* Session::EditionEngine(int year) {
    if (auto found = editions_.find(year); found != editions_.end()) {
        return found->second ? found->second->engine.get() : nullptr;
    }
    std::unique_ptr<Edition>& edition = editions_[year];
    if (dataFolder_.empty()) {
        ReportError(kNoDataFolderText);
        return nullptr;
    }
    const auto files = ame::EditionFilesIn(dataFolder_, year);
    if (!files) {
        ReportError("no edition of " + std::to_string(year) + " is shipped");
        return nullptr;
    }
    auto table = ame::LoadShippedEdition(*files, readBuffer_);
    if (!table) {
        ReportError("cannot use the mass table " + LoadErrorText(table.error()));
        return nullptr;
    }
    ReadNubase();
    edition = std::make_unique<Edition>(Edition{std::move(table).value(), nullptr});
    edition->engine = std::make_unique<reaction::Engine>(edition->table, NubaseOnDemand(),
                                                         ChargeStatesOf(settings_));
    return edition->engine.get();
}

void Session::ReportError(std::string_view message, std::string_view input,
                          std::optional<std::size_t> position) {
    streams_.err << ErrorText(message, input, position);
    streams_.err.flush();
}

std::unique_ptr<Writer> Session::MakeWriter(std::vector<const Sheet*> sheets, bool withLines,
                                            bool withErrors) {
    return cli::MakeWriter(
        streams_.out, {settings_.format, settings_.unit, withLines, withErrors, settings_.wide},
        std::move(sheets));
}

std::string Session::ProvenanceText() const {
    return engine_ ? ProvenanceTextOf(*engine_) : std::string();
}

std::string Session::ProvenanceTextOf(const reaction::Engine& engine) {
    const auto provenance = engine.provenance();
    std::string text = provenance.table.edition.empty() ? "mass table" : provenance.table.edition;
    text += " (" + FilesText(provenance.table.files) + ")";
    if (provenance.nubase) {
        text += ", NUBASE2020 (" + FilesText({*provenance.nubase}) + ")";
    }
    return text + ", " + provenance.constants;
}

}  // namespace nuk::cli
