/*
 * Writes the answers of a command asked about several inputs. Every failure goes to the error
 * stream first. Then one writer writes each answer's records in input order, with an error record
 * standing in a failure's place for formats other than Table, followed by the notes when something
 * was answered.
 */
#include "cli/commands/Answers.h"

#include <algorithm>

#include "cli/Session.h"

namespace nuk::cli {

int WriteAnswers(Session& session, const std::vector<Answer>& answers,
                 std::vector<const Sheet*> sheets, const std::vector<std::string>& notes) {
    const bool failed = std::any_of(answers.begin(), answers.end(),
                                    [](const Answer& answer) { return !answer.records; });
    const bool answered = std::any_of(answers.begin(), answers.end(),
                                      [](const Answer& answer) { return answer.records.ok(); });
    // A person reads the failures on the error stream, right where they
    // happened; a program finds them in their place among the results.
    const bool errorRecords = session.settings().format != OutputFormat::Table;
    for (const Answer& answer : answers) {
        if (!answer.records) {
            const reaction::Error& error = answer.records.error();
            session.ReportError(error.message, answer.input, error.position);
        }
    }
    // A Table run in which every answer failed writes no output at all, not even a header or
    // notes. JSON or CSV always writes, so a program gets a document even when it holds only
    // errors.
    if (answered || errorRecords) {
        auto writer = session.MakeWriter(std::move(sheets), false, failed && errorRecords);
        for (const Answer& answer : answers) {
            if (answer.records) {
                for (const Record& record : *answer.records) {
                    writer->Write(record);
                }
            } else if (errorRecords) {
                const reaction::Error& error = answer.records.error();
                writer->Write(ErrorRecord{0, answer.input, error.message, error.position});
            }
        }
        if (answered) {
            for (const std::string& note : notes) {
                writer->Note(note);
            }
        }
        writer->Finish();
    }
    return failed ? kExitBadInput : kExitOk;
}

}  // namespace nuk::cli
