#pragma once

#include <string>

#include "cli/commands/Command.h"

namespace nuk::cli {

// nuk chart --quantity Sn --out sn.svg: the chart of nuclides of the table,
// coloured by one quantity, as SVG or PNG; --highlight outlines the nuclides
// of a reaction.
class ChartCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;

private:
    std::string quantity_ = "Sn";
    std::string out_;
    bool png_ = false;
    std::string highlight_;
    std::string size_ = "1600x1130";
};

}  // namespace nuk::cli
