#pragma once

#include <string>

#include "cli/commands/Command.h"

namespace nuk::cli {

// nuk decay NUCLIDE: every decay mode with Q > 0, observed or not.
class DecayCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;

private:
    std::string nuclide_;
};

}  // namespace nuk::cli
