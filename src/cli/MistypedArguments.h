#pragma once
// Arguments the parser could not take, read again to say what the person
// likely meant: a command by a mistyped or another name, an option by a
// mistyped name or one of another command.

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace nuk::cli {

// The program's command of that name; null for none.
const CLI::App* FindCommand(const CLI::App& program, const std::string& name);

// "threshold is not a command of nuk; did you mean q?" for the command's
// word the program does not know; the hint for a word that is no command.
std::string UnknownCommandText(const CLI::App& program, const std::string& word);

// What is wrong with the first unknown command or option among the
// arguments, with what was likely meant; nullopt when every command and
// option is known (the parser's own message then says what is wrong).
std::optional<std::string> MistypedArgumentText(const CLI::App& program,
                                                const std::vector<std::string>& arguments);

}  // namespace nuk::cli
