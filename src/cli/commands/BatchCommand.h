#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/commands/Command.h"

namespace nuk::cli {

// nuk batch [FILE]: one reaction or nuclide a line; a bad line becomes an
// error record in the output and the rest goes on. Lines are answered as
// they are read, in memory that does not grow with the input.
class BatchCommand : public Command {
public:
    CLI::App* Add(CLI::App& program) override;
    int Run(Session& session) override;

private:
    std::string file_ = "-";
};

// The longest batch line read: a reaction is a few dozen characters; a
// longer line (a file that is no list of reactions, /dev/zero) is an error
// record, read past without being held.
inline constexpr std::size_t kLongestBatchLine = 4096;

// Whether a batch line is a reaction (else it is read as a nuclide): it has
// parentheses, an arrow, or a "+" that joins two terms ("e+" alone is a particle).
bool LooksLikeReaction(std::string_view text);

// Runs the batch over `input` with the session's table and writer; `name`
// says what the input is where it cannot be read.
int RunBatch(Session& session, std::istream& input, const std::string& name = "the standard input");

}  // namespace nuk::cli
