#pragma once

#include <memory>
#include <vector>

namespace CLI {
class App;
}

namespace nuk::cli {

class Session;

// One subcommand of `nuk`: its options and what it does with them. A command
// checks all its input before it writes anything, and returns the exit code.
class Command {
public:
    virtual ~Command() = default;
    // Adds the subcommand with its options and help to the program's parser.
    virtual CLI::App* Add(CLI::App& program) = 0;
    virtual int Run(Session& session) = 0;
    // Whether it sets every shipped edition side by side (--edition all).
    virtual bool ComparesEditions() const { return false; }
};

// Every command of the program, in the order `nuk --help` lists them.
std::vector<std::unique_ptr<Command>> AllCommands();

}  // namespace nuk::cli
