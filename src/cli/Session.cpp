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
    : settings_(std::move(settings)), dataFolder_(std::move(dataFolder)), streams_(streams) {}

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
    auto nubase = ame::LoadNubase(ame::NubaseFileIn(dataFolder_));
    if (!nubase) {
        ReportError("cannot use NUBASE " + LoadErrorText(nubase.error()));
        return false;
    }
    nubase_.emplace(std::move(nubase).value());
    return true;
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
    if (!engine_) {
        return {};
    }
    const auto provenance = engine_->provenance();
    std::string text = provenance.table.edition.empty() ? "mass table" : provenance.table.edition;
    text += " (" + FilesText(provenance.table.files) + ")";
    if (provenance.nubase) {
        text += ", NUBASE2020 (" + FilesText({*provenance.nubase}) + ")";
    }
    return text + ", " + provenance.constants;
}

}  // namespace nuk::cli
