#include "cli/Session.h"

#include <ostream>

#include "ame/DataFiles.h"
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
      pictures_(ame::PrivateFolderBeside(dataFolder_) / plot::kPictureModuleFileName) {}

Session::~Session() = default;

const reaction::Engine* Session::Engine() {
    if (!loadTried_) {
        loadTried_ = true;
        if (Load()) {
            engine_ = std::make_unique<reaction::Engine>(*table_, nubase_ ? &*nubase_ : nullptr);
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
    Result<ame::Table, ame::LoadError> table = [&]() -> Result<ame::Table, ame::LoadError> {
        if (settings_.table) {
            return ame::LoadMassFile(*settings_.table);
        }
        const int year = settings_.edition.value_or(2020);
        const auto files = ame::EditionFilesIn(dataFolder_, year);
        if (!files) {
            return ame::LoadError{dataFolder_, 0,
                                  "no edition of " + std::to_string(year) + " is shipped"};
        }
        return ame::LoadEdition(files->mass, files->rct1, files->rct2);
    }();
    if (!table) {
        ReportError("cannot use the mass table " + LoadErrorText(table.error()));
        return false;
    }
    table_.emplace(std::move(table).value());
    return LoadNubase();
}

bool Session::LoadNubase() {
    if (nubase_) {
        return true;
    }
    auto nubase = ame::LoadNubase(ame::NubaseFileIn(dataFolder_));
    if (!nubase) {
        ReportError("cannot use NUBASE " + LoadErrorText(nubase.error()));
        return false;
    }
    nubase_.emplace(std::move(nubase).value());
    return true;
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
    const auto files = ame::EditionFilesIn(dataFolder_, year);
    if (!files) {
        ReportError("no edition of " + std::to_string(year) + " is shipped");
        return nullptr;
    }
    auto table = ame::LoadEdition(files->mass, files->rct1, files->rct2);
    if (!table) {
        ReportError("cannot use the mass table " + LoadErrorText(table.error()));
        return nullptr;
    }
    if (!LoadNubase()) {
        return nullptr;
    }
    edition = std::make_unique<Edition>(Edition{std::move(table).value(), nullptr});
    edition->engine = std::make_unique<reaction::Engine>(edition->table, &*nubase_);
    return edition->engine.get();
}

void Session::ReportError(std::string_view message, std::string_view input,
                          std::optional<std::size_t> position) {
    streams_.err << ErrorText(message, input, position);
    streams_.err.flush();
}

std::unique_ptr<Writer> Session::MakeWriter(std::vector<const Sheet*> sheets, bool withLines) {
    return cli::MakeWriter(streams_.out, {settings_.format, settings_.unit, withLines},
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
