#pragma once
// A command asked about several things at once (nuk q A B, nuk info X Y)
// answers each in its place. One that cannot be answered is told on the error
// stream with the caret under its fault and, for programs (JSON, CSV), is an
// error record in its place too; the others are answered all the same, and
// the exit code says that one failed.

#include <string>
#include <vector>

#include "cli/output/Record.h"
#include "format/Result.h"
#include "reaction/Engine.h"

namespace nuk::cli {

class Session;

// What one argument gave: its records (a nuclide has one, a decay table
// several), or why there are none.
struct Answer {
    std::string input;
    Result<std::vector<Record>, reaction::Error> records;
};

// Writes every answer in order with a writer of `sheets`, then the notes
// under the table (none when nothing could be answered); kExitOk, or
// kExitBadInput when an answer failed.
int WriteAnswers(Session& session, const std::vector<Answer>& answers,
                 std::vector<const Sheet*> sheets, const std::vector<std::string>& notes);

}  // namespace nuk::cli
