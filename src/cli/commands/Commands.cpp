/*
 * Builds every subcommand as a new object owned by the returned vector. The push order below is
 * the order the header promises for `nuk --help`, so moving a line moves that command in the
 * listing.
 */
#include "cli/commands/BatchCommand.h"
#include "cli/commands/ChannelsCommand.h"
#include "cli/commands/ChartCommand.h"
#include "cli/commands/Command.h"
#include "cli/commands/DecayCommand.h"
#include "cli/commands/InfoCommand.h"
#include "cli/commands/KinCommand.h"
#include "cli/commands/QCommand.h"

namespace nuk::cli {

std::vector<std::unique_ptr<Command>> AllCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<QCommand>());
    commands.push_back(std::make_unique<InfoCommand>());
    commands.push_back(std::make_unique<DecayCommand>());
    commands.push_back(std::make_unique<BatchCommand>());
    commands.push_back(std::make_unique<ChannelsCommand>());
    commands.push_back(std::make_unique<KinCommand>());
    commands.push_back(std::make_unique<ChartCommand>());
    return commands;
}

}  // namespace nuk::cli
