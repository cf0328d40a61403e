/*
 * Builds nuk's CLI11 application: the shared settings options, one subcommand for each entry of
 * AllCommands, and a help subcommand. It parses the arguments, then runs the parsed command with a
 * Session over those Settings. MistypedArgumentText replaces a parse error's message where it can
 * offer a hint. RunProgram wraps the whole run so that output that could not be written ends in
 * kExitCannotWrite with the system's reason, whatever the command returned.
 */
#include "cli/Program.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <ios>
#include <ostream>
#include <utility>

#include "cli/DescriptorOutput.h"
#include "cli/MistypedArguments.h"
#include "cli/OptionChecks.h"
#include "cli/commands/Command.h"
#include "cli/commands/HelpTexts.h"
#include "format/Version.h"

namespace nuk::cli {

namespace {

void AddSettings(CLI::App& app, Settings& settings) {
    // The callbacks write into settings during parsing, so settings must outlive app.parse, as it
    // does in RunCommandLine.
    auto* json = app.add_flag_callback(
        "--json", [&settings] { settings.format = OutputFormat::Json; },
        "JSON Lines: one object per result, every digit");
    auto* csv = app.add_flag_callback(
        "--csv", [&settings] { settings.format = OutputFormat::Csv; },
        "CSV: a header row, then one row per result, every digit");
    // --json and --csv exclude each other, so at most one output format is chosen.
    json->excludes(csv);
    app.add_flag("--wide", settings.wide,
                 "Tables in whole lines, however wide: where sigma comes from in full words "
                 "instead of tags explained under the table");
    // The unit is accepted in any case, as "kev" or "MEV", and stored as the EnergyUnit's number.
    TakesNamedChoice<EnergyUnit>(
        app.add_option("--unit", settings.unit, "Energy unit of the output (default MeV)"),
        {{"keV", EnergyUnit::keV}, {"MeV", EnergyUnit::MeV}});
    auto* edition =
        app.add_option_function<std::string>(
               "--edition",
               [&settings](const std::string& year) {
                   // CLI11 runs the IsMember check before this function, so stoi only ever sees
                   // one of the listed years.
                   if (year == "all") {
                       settings.allEditions = true;
                   } else {
                       settings.edition = std::stoi(year);
                   }
               },
               "Shipped evaluation with its reaction-energy files (default 2020); all: q and "
               "info show every edition side by side")
            ->check(CLI::IsMember({"2003", "2012", "2016", "2020", "all"}))
            ->option_text("2003|2012|2016|2020|all");
    auto* table = app.add_option("--table", settings.table,
                                 "A mass file of any AME layout or MassTable.dat; sigma of Q "
                                 "then comes from the masses in quadrature")
                      ->option_text("FILE");
    // A custom table and an edition cannot both be given.
    table->excludes(edition);
    // WholeNumber(0) accepts any decimal integer from 0 up to the largest int; "0x10" is refused.
    app.add_option("--charge", settings.beamCharge,
                   "The beam's charge state for thresholds and kinematics (default fully "
                   "stripped; 0: a neutral atom)")
        ->check(WholeNumber(0))
        ->option_text("Q");
}

// nuk help [COMMAND]: what nuk --help or nuk COMMAND --help shows.
int ShowHelp(const CLI::App& program, const std::string& topic, Streams& streams) {
    // With no topic, this is the same help as nuk --help.
    if (topic.empty()) {
        streams.out << program.get_formatter()->make_help(&program, program.get_name(),
                                                          CLI::AppFormatMode::Normal);
        return kExitOk;
    }
    const CLI::App* command = FindCommand(program, topic);
    if (command == nullptr) {
        // An unknown topic gets the same hint as a mistyped command.
        streams.err << "nuk: " << UnknownCommandText(program, topic)
                    << "\nRun 'nuk --help' for the usage.\n";
        return kExitUsage;
    }
    streams.out << command->help(program.get_name());
    return kExitOk;
}

int RunCommandLine(std::vector<std::string> arguments, const std::filesystem::path& dataFolder,
                   Streams streams) {
    CLI::App app(std::string(kProgramHelp), "nuk");
    app.set_version_flag("--version", std::string("nuk ") + kVersion, "Show the version and exit");
    app.set_help_flag("-h,--help", "Show this help and exit");
    app.footer(std::string(kProgramFooter));
    // At most one subcommand is allowed; none at all passes parsing and is reported at the end.
    app.require_subcommand(0, 1);
    // fallthrough passes program options that follow a command, as in "nuk q ... --json", on to
    // the program.
    app.fallthrough();
    Settings settings;
    AddSettings(app, settings);

    auto commands = AllCommands();
    std::vector<CLI::App*> subcommands;
    for (auto& command : commands) {
        // subcommands[i] is the CLI::App of commands[i]; the loop after parsing relies on this
        // parallel order.
        subcommands.push_back(command->Add(app));
    }
    std::string helpTopic;
    CLI::App* help =
        app.add_subcommand("help", "Show the help of nuk, or of a command as COMMAND --help does");
    help->add_option("COMMAND", helpTopic, "The command to explain");

    // The written order is kept for MistypedArgumentText, because the parse below works on the
    // reversed vector.
    const std::vector<std::string> written = arguments;
    try {
        std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them last first
        app.parse(arguments);
    } catch (const CLI::CallForHelp& e) {
        // app.exit prints the help or version to out and returns CLI11's exit code for it.
        return app.exit(e, streams.out, streams.err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, streams.out, streams.err);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e, streams.out, streams.err);
    } catch (const CLI::ParseError& e) {
        // A mistyped command or option is named with what was likely meant.
        const std::optional<std::string> mistyped = MistypedArgumentText(app, written);
        // value_or falls back to CLI11's own message when every name was known.
        streams.err << "nuk: " << mistyped.value_or(e.what())
                    << "\nRun 'nuk --help' for the usage.\n";
        return kExitUsage;
    }
    // The help subcommand is handled before the commands, and it needs no Session.
    if (help->parsed()) {
        return ShowHelp(app, helpTopic, streams);
    }

    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!subcommands[i]->parsed()) {
            continue;
        }
        // Only commands whose ComparesEditions is true accept --edition all; this is checked after
        // parsing, once the callback has set allEditions.
        if (settings.allEditions && !commands[i]->ComparesEditions()) {
            streams.err << "nuk: --edition all is for q and info\nRun 'nuk --help' for the "
                           "usage.\n";
            return kExitUsage;
        }
        try {
            // A Session is built only for the parsed command and lives only for its run.
            Session session(settings, dataFolder, streams);
            return commands[i]->Run(session);
        } catch (const std::ios_base::failure&) {
            // A failed output goes on to RunProgram, which reports it with the write's reason.
            throw;  // the output failed: said where the program ends
        } catch (const std::exception& e) {
            // Out of memory or a stream that failed: said plainly, not a crash.
            streams.err << "nuk: " << e.what() << '\n';
            // Any other error is reported with its message and ends with kExitBadInput.
            return kExitBadInput;
        }
    }
    std::string names;
    // Reached only when no subcommand was parsed; the list names every subcommand, help included.
    for (const CLI::App* subcommand : std::as_const(app).get_subcommands({})) {
        names += (names.empty() ? "" : ", ") + subcommand->get_name();
    }
    streams.err << "nuk: a command is required: " << names << "\nRun 'nuk --help' for the usage.\n";
    return kExitUsage;
}

}  // namespace

int RunProgram(std::vector<std::string> arguments, const std::filesystem::path& dataFolder,
               Streams streams) {
    // Output that was not written is never a success: the first write that
    // fails stops the command (a batch computes no further line for a
    // closed pipe), and whatever is still buffered must reach its place.
    const std::ios_base::iostate previous = streams.out.exceptions();
    // With badbit among the exceptions, the first failed write throws ios_base::failure and ends
    // the running command.
    streams.out.exceptions(std::ios_base::badbit);
    // This value stands only when RunCommandLine does not return.
    int exitCode = kExitCannotWrite;
    try {
        exitCode = RunCommandLine(std::move(arguments), dataFolder, streams);
        // The flush is inside the try, so a failure writing the rest of the buffer is caught and
        // reported too.
        streams.out.flush();
    } catch (const std::ios_base::failure&) {
    }
    const bool written = !streams.out.bad();
    // The state is cleared before the old exception mask is restored; otherwise
    // exceptions(previous) could throw at once on a stream left bad.
    streams.out.clear();
    streams.out.exceptions(previous);
    if (!written) {
        // WriteFailureReason gives the errno text when out writes through a DescriptorBuffer, and
        // a generic reason otherwise.
        streams.err << "nuk: cannot write the output: " << WriteFailureReason(streams.out) << '\n';
        return kExitCannotWrite;
    }
    return exitCode;
}

}  // namespace nuk::cli
