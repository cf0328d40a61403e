/*
 * Reads the raw arguments again after CLI11 rejects them, to name the first unknown command or
 * option and what was likely meant. MistypedArgumentText walks the arguments in written order. It
 * takes the first word that is not an option as the command, and looks up each option in that
 * command first and in the program second. UnknownCommandText and UnknownOptionText word the
 * messages, drawing near matches from SuggestedCommand and NearestWord over the names CLI11 holds.
 */
#include "cli/MistypedArguments.h"

#include <CLI/CLI.hpp>

#include "cli/Suggestions.h"
#include "cli/commands/BatchCommand.h"

namespace nuk::cli {

namespace {

bool IsOption(const std::string& argument) {
    // A lone "-" is not an option, so it is read as a word.
    return argument.size() > 1 && argument.front() == '-';
}

// "--energy" of "--energy=5".
std::string OptionName(const std::string& argument) {
    // Without '=', find returns npos and substr keeps the whole argument.
    return argument.substr(0, argument.find('='));
}

const CLI::Option* FindOption(const CLI::App& app, const std::string& name) {
    const CLI::Option* option = app.get_option_no_throw(name);
    // Positional arguments are excluded, so only options written with dashes match.
    return option != nullptr && option->nonpositional() ? option : nullptr;
}

// The program's option, or the command's.
const CLI::Option* KnownOption(const CLI::App& program, const CLI::App* command,
                               const std::string& name) {
    // A command's option takes precedence over a program option of the same name.
    const CLI::Option* option = command != nullptr ? FindOption(*command, name) : nullptr;
    return option != nullptr ? option : FindOption(program, name);
}

bool TakesValue(const CLI::Option& option, const std::string& argument) {
    // An option that takes a value, written without "=", consumes the next argument, as in "--unit
    // keV"; flags have a maximum size of 0 and consume nothing.
    return option.get_type_size_max() > 0 && argument.find('=') == std::string::npos;
}

std::vector<const CLI::App*> Commands(const CLI::App& program) {
    std::vector<const CLI::App*> commands;
    // The always-true filter makes get_subcommands return every subcommand.
    for (const CLI::App* command : program.get_subcommands([](const CLI::App*) { return true; })) {
        commands.push_back(command);
    }
    return commands;
}

}  // namespace

const CLI::App* FindCommand(const CLI::App& program, const std::string& name) {
    for (const CLI::App* command : Commands(program)) {
        // check_name compares by CLI11's own rules for the command, aliases included.
        if (command->check_name(name)) {
            return command;
        }
    }
    return nullptr;
}

namespace {

std::vector<std::string> CommandNames(const CLI::App& program) {
    std::vector<std::string> names;
    for (const CLI::App* command : Commands(program)) {
        names.push_back(command->get_name());
    }
    return names;
}

void AddLongNames(const CLI::App& app, std::vector<std::string>& names) {
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            // get_lnames holds long names without their dashes, so "--" is added to compare them
            // with what was typed.
            names.push_back("--" + name);
        }
    }
}

// The commands that have an option of this name.
std::vector<std::string> CommandsWithOption(const CLI::App& program, const std::string& name) {
    std::vector<std::string> owners;
    for (const CLI::App* command : Commands(program)) {
        if (FindOption(*command, name) != nullptr) {
            owners.push_back(command->get_name());
        }
    }
    return owners;
}

std::string UnknownOptionText(const CLI::App& program, const CLI::App* command,
                              const std::string& name) {
    // where is the subject of every message below, the command's name or "nuk", followed by "has".
    const std::string where = command != nullptr ? command->get_name() + " has" : "nuk has";
    if (command != nullptr) {
        const std::vector<std::string> owners = CommandsWithOption(program, name);
        // An option that belongs to another command is named outright, with the first such
        // command, before any guess at spelling.
        if (!owners.empty()) {
            return name + " is an option of " + owners.front() + ", not of " + command->get_name();
        }
    }
    // Near names are first sought among the program's options and, when a command was given, among
    // that command's.
    std::vector<std::string> near;
    AddLongNames(program, near);
    if (command != nullptr) {
        AddLongNames(*command, near);
    }
    if (auto meant = NearestWord(name, near)) {
        return where + " no option " + name + "; did you mean " + *meant + "?";
    }
    // Without a command, or nothing near among its own: the other commands'.
    std::vector<std::string> elsewhere;
    for (const CLI::App* other : Commands(program)) {
        AddLongNames(*other, elsewhere);
    }
    // Reached only when nothing near was found above. The match came from some command's options,
    // so CommandsWithOption finds at least that command and front() is safe.
    if (auto meant = NearestWord(name, elsewhere)) {
        return where + " no option " + name + "; did you mean " + *meant + " (of " +
               CommandsWithOption(program, *meant).front() + ")?";
    }
    return where + " no option " + name;
}

}  // namespace

std::string UnknownCommandText(const CLI::App& program, const std::string& word) {
    const std::string text = word + " is not a command of nuk";
    // A word that looks like a reaction is suggested as an argument of q, quoted so that the shell
    // passes it as one word.
    if (LooksLikeReaction(word)) {
        return text + "; did you mean nuk q '" + word + "'?";
    }
    if (auto meant = SuggestedCommand(word, CommandNames(program))) {
        return text + "; did you mean " + *meant + "?";
    }
    // With no near name, the message lists every command name, separated by commas.
    std::string names;
    for (const std::string& name : CommandNames(program)) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return text + " (" + names + ")";
}

std::optional<std::string> MistypedArgumentText(const CLI::App& program,
                                                const std::vector<std::string>& arguments) {
    const CLI::App* command = nullptr;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "--" ends the options, and what follows is left to the parser.
        if (argument == "--") {
            break;
        }
        if (!IsOption(argument)) {
            if (command != nullptr) {
                continue;  // the command's own words: reactions, nuclides, files
            }
            // The first bare word must be a command; any other word is reported at once.
            command = FindCommand(program, argument);
            if (command == nullptr) {
                return UnknownCommandText(program, argument);
            }
            continue;
        }
        // "--unit=keV" is looked up as "--unit".
        const std::string name = OptionName(argument);
        const CLI::Option* option = KnownOption(program, command, name);
        if (option == nullptr) {
            return UnknownOptionText(program, command, name);
        }
        // The value is skipped so that a value such as "-5" is not taken for an option.
        if (TakesValue(*option, argument)) {
            ++i;
        }
    }
    // Every name is known, so the caller keeps the parser's own message.
    return std::nullopt;
}

}  // namespace nuk::cli
