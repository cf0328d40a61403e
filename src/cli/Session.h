#pragma once
// The command line `nuk`: a thin face over the reaction engine. Program.cpp
// reads the arguments (CLI11) into Settings and hands a Session to the chosen
// Command (commands/); each command checks all its input, then writes Records
// through the shared output layer (output/). The Session has the data service
// load the mass table once per run (NUBASE at the first question that needs
// it) and loads the pictures module (and with it Qt) only when a command draws; nothing is global,
// and the streams are passed in so that tests run commands in-process.

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cli/PictureModule.h"
#include "cli/output/Writer.h"
#include "dataservice/DataService.h"
#include "reaction/Engine.h"

namespace nuk::cli {

// The program's exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;  // a notation, a nuclide or a data file that cannot be used
inline constexpr int kExitUsage = 2;     // arguments the program does not understand
inline constexpr int kExitCannotWrite = 1;  // the output could not be written, or not all of it

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// What the arguments chose, common to every command.
struct Settings {
    OutputFormat format = OutputFormat::Table;
    EnergyUnit unit = EnergyUnit::MeV;
    std::optional<int> edition;                  // 2003, 2012, 2016, 2020; shipped AME2020 if unset
    std::optional<std::filesystem::path> table;  // a mass file of any layout instead of an edition
    bool allEditions = false;  // --edition all: q and info set every shipped edition side by side
    std::optional<int> beamCharge;  // --charge: the beam's charge state; unset: fully stripped
    bool wide = false;              // --wide: a table's lines whole, with the full words
};

// The charge states the engine's thresholds and kinematics are for.
inline reaction::ChargeStates ChargeStatesOf(const Settings& settings) {
    return reaction::ChargeStates{settings.beamCharge};
}

class Session {
public:
    // `dataFolder` holds the shipped evaluations (share/nuklidoran2 beside
    // bin/); empty when the program cannot find where it lies: then only a
    // --table is read (without NUBASE) and nothing is drawn.
    Session(Settings settings, std::filesystem::path dataFolder, Streams streams);
    ~Session();

    const Settings& settings() const { return settings_; }
    Streams& streams() { return streams_; }

    // The engine over the chosen table (and NUBASE), loaded at the first call;
    // null after a load error, which has been reported on the error stream.
    const reaction::Engine* Engine();

    // A message on the error stream: "nuk: ..." with the caret under the
    // offending character of `input` when a position is given.
    void ReportError(std::string_view message, std::string_view input = {},
                     std::optional<std::size_t> position = std::nullopt);

    // The writer of the chosen format on the output stream; withLines for a
    // batch, withErrors where error records may come among the results.
    std::unique_ptr<Writer> MakeWriter(std::vector<const Sheet*> sheets, bool withLines = false,
                                       bool withErrors = false);

    // "AME2020 (mass.mas20 1f2e..., rct1.mas20 ..., rct2.mas20 ...), NUBASE2020 (...), CODATA 2018"
    std::string ProvenanceText() const;

    // The engine over one shipped edition (for --edition all), loaded at the
    // first call and kept, NUBASE shared with every edition; null after a
    // load error, which has been reported.
    const reaction::Engine* EditionEngine(int year);
    // ProvenanceText of any engine of this session.
    static std::string ProvenanceTextOf(const reaction::Engine& engine);

    // The drawing functions, from the pictures module of this installation
    // (in its private folder, found from the data folder), loaded at the
    // first call; null when the module cannot be loaded, which has been
    // reported on the error stream.
    const plot::PictureEntries* Pictures();

private:
    // The engine over the chosen data; null after a load error, which has
    // been reported.
    std::unique_ptr<reaction::Engine> MakeEngine(const data::DataChoice& choice);

    Settings settings_;
    Streams streams_;
    data::DataService data_;
    bool loadTried_ = false;
    std::unique_ptr<reaction::Engine> engine_;
    std::map<int, std::unique_ptr<reaction::Engine>> editionEngines_;
    PictureModule pictures_;
};

}  // namespace nuk::cli
