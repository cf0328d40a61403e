#pragma once

#include <optional>
#include <string>

#include "cli/commands/Command.h"

namespace nuk::cli {

// nuk kin REACTION --energy E: two-body kinematics of a beam on a target at
// rest: the ejectile's and the residual's lab energies against the
// ejectile's lab angle, both branches where they are double-valued.
class KinCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;

private:
    std::string reaction_;
    double energyMeV_ = 0.0;
    std::string angles_ = "0:180:5";
    std::string plot_;
};

// Lab angles in degrees, "FROM:TO:STEP" or one "ANGLE", each within 0..180;
// nullopt for anything else.
struct AngleRange {
    double from = 0.0;
    double to = 180.0;
    double step = 5.0;
};
std::optional<AngleRange> ReadAngles(const std::string& text);

}  // namespace nuk::cli
