#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/commands/Command.h"

namespace nuk::cli {

// nuk q REACTION... [--energy E]: Q-value, sigma with its source, threshold;
// at a beam energy also E_cm, E_cm + Q and the excitation of a compound
// nucleus.
class QCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;
    bool ComparesEditions() const override { return true; }

private:
    std::vector<std::string> reactions_;
    std::optional<std::string> energy_;  // as written: "220" or "4.5/u"
};

}  // namespace nuk::cli
