#pragma once

#include <string>
#include <vector>

#include "cli/commands/Command.h"

namespace nuk::cli {

// nuk info NUCLIDE...: the quantities of a nuclide and what NUBASE says of it.
class InfoCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;
    bool ComparesEditions() const override { return true; }

private:
    std::vector<std::string> nuclides_;
};

}  // namespace nuk::cli
