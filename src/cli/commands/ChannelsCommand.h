#pragma once

#include <optional>
#include <string>

#include "cli/commands/Command.h"
#include "reaction/ExitChannels.h"

namespace nuk::cli {

// nuk channels ENTRANCE: every exit channel of a beam on a target with up to
// K light ejectiles, each with Q, threshold and (with --energy) whether it is
// open at that beam energy.
class ChannelsCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;

private:
    std::string entrance_;
    int maxEjectiles_ = 3;
    std::string particles_ = "n,p,d,t,h,a";
    std::optional<std::string> energy_;  // as written: "15" or "4.5/u"
    reaction::ChannelOrder order_ = reaction::ChannelOrder::Q;
    bool openOnly_ = false;
};

}  // namespace nuk::cli
