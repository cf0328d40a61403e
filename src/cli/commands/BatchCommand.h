#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/commands/Command.h"

namespace nuk::cli {

// nuk batch [FILE]: one reaction or nuclide a line; a bad line becomes an
// error record in the output and the rest goes on.
class BatchCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;

private:
    std::string file_ = "-";
};

// Whether a batch line is a reaction (else it is read as a nuclide): it has
// parentheses, an arrow, or a "+" that joins two terms ("e+" alone is a particle).
bool LooksLikeReaction(std::string_view text);

// Runs the batch over `input` with the session's table and writer.
int RunBatch(Session& session, std::istream& input);

}  // namespace nuk::cli
