#pragma once

#include <string>

#include "cli/commands/Command.h"
#include "reaction/AngleRange.h"

namespace nuk::cli {

using reaction::AngleRange;

// nuk kin REACTION --energy E: two-body kinematics of a beam on a target at
// rest: the ejectile's and the residual's lab energies against the
// ejectile's lab angle, both branches where they are double-valued, with the
// solid-angle ratios and the ejectile's energy per degree.
class KinCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;

private:
    std::string reaction_;
    std::string energy_;  // as written: "1.1" or "4.5/u"
    std::string angles_ = "0:180:5";
    std::string plot_;
};

}  // namespace nuk::cli
