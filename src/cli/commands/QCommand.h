#pragma once

#include <string>
#include <vector>

#include "cli/commands/Command.h"

namespace nuk::cli {

// nuk q REACTION...: Q-value, sigma with its source, threshold.
class QCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;
    bool ComparesEditions() const override { return true; }

private:
    std::vector<std::string> reactions_;
};

}  // namespace nuk::cli
