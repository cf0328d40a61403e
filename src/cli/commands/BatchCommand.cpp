#include "cli/commands/BatchCommand.h"

#include <CLI/CLI.hpp>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>

#include "cli/DescriptorInput.h"
#include "cli/Session.h"
#include "cli/commands/ChargeStateText.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/ResultSheets.h"
#include "reaction/NuclideLookup.h"

namespace nuk::cli {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

enum class LineRead { Whole, TooLong, End };

// The next line of `in` without its end, at most `most` characters of it
// kept; the rest of a longer line is read past.
LineRead ReadBoundedLine(std::streambuf& in, std::string& line, std::size_t most) {
    line.clear();
    bool any = false;
    bool tooLong = false;
    for (;;) {
        const auto c = in.sbumpc();
        if (std::char_traits<char>::eq_int_type(c, std::char_traits<char>::eof())) {
            break;
        }
        any = true;
        if (c == '\n') {
            break;
        }
        if (line.size() < most) {
            line.push_back(std::char_traits<char>::to_char_type(c));
        } else {
            tooLong = true;
        }
    }
    if (!any) {
        return LineRead::End;
    }
    return tooLong ? LineRead::TooLong : LineRead::Whole;
}

// What an error record of a line too long shows of it.
constexpr std::size_t kLongLineShown = 40;

}  // namespace

bool LooksLikeReaction(std::string_view text) {
    if (text.find('(') != std::string_view::npos || text.find("->") != std::string_view::npos ||
        text.find("→") != std::string_view::npos) {
        return true;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '+' || i + 1 == text.size()) {
            continue;
        }
        const bool spaced = i > 0 && IsSpace(text[i - 1]) && IsSpace(text[i + 1]);
        const bool joined = !IsSpace(text[i + 1]);
        if (spaced || joined) {
            return true;
        }
    }
    return false;
}

CLI::App* BatchCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "batch", "Reactions and nuclides from a file or standard input, one a line");
    command->add_option("FILE", file_, "The lines to read; '-' or none for standard input")
        ->check(
            [](std::string path) {
                // "File does not exist: x", without CLI11's "OR (x not in {-})".
                return path == "-" ? std::string() : CLI::ExistingFile(path);
            },
            "FILE or -")
        ->option_text("TEXT");
    command->footer(std::string(kBatchHelp) + "\n\n" + std::string(kNotationHelp) + "\n\n" +
                    std::string(kCommonOptionsHelp));
    return command;
}

int BatchCommand::Run(Session& session) {
    if (file_ == "-") {
        return RunBatch(session, session.streams().in);
    }
    std::string reason;
    std::optional<InputFile> input = InputFile::Open(file_, reason);
    if (!input) {
        session.ReportError("cannot read " + file_ + ": " + reason);
        return kExitBadInput;
    }
    return RunBatch(session, input->stream(), file_);
}

int RunBatch(Session& session, std::istream& input, const std::string& name) {
    const reaction::Engine* engine = session.Engine();
    if (engine == nullptr) {
        return kExitBadInput;
    }
    const std::string provenance = session.ProvenanceText();
    auto writer = session.MakeWriter({&ReactionSheet(), &NuclideSheet()}, true);

    std::size_t lineNumber = 0;
    std::size_t results = 0;
    std::size_t failures = 0;
    std::size_t firstFailure = 0;
    std::string line;
    bool anyThreshold = false;
    std::ostream& out = session.streams().out;
    // A failed write ends the batch: nobody reads the rest (a closed pipe).
    for (LineRead read; !out.bad();) {
        // Before waiting for more input, what has been answered goes out: a
        // program that writes a line and reads its answer gets it.
        if (input.rdbuf()->in_avail() <= 0) {
            out.flush();
        }
        read = ReadBoundedLine(*input.rdbuf(), line, kLongestBatchLine);
        if (read == LineRead::End) {
            break;
        }
        ++lineNumber;
        // "#" starts a comment, on a line of its own or after a reaction.
        const std::string_view text = Trimmed(std::string_view(line).substr(0, line.find('#')));
        if (text.empty()) {
            continue;
        }
        ++results;
        // Positions of errors count from the start of the trimmed text, which
        // is what the error record echoes.
        auto fail = [&](const reaction::Error& error) {
            writer->Write(
                ErrorRecord{lineNumber, std::string(text), error.message, error.position});
            if (failures++ == 0) {
                firstFailure = lineNumber;
            }
        };
        // A comment may run on: only what comes before it is read.
        if (read == LineRead::TooLong && line.find('#') == std::string::npos) {
            writer->Write(ErrorRecord{lineNumber, std::string(text.substr(0, kLongLineShown)) + "…",
                                      "the line is longer than " +
                                          std::to_string(kLongestBatchLine) +
                                          " characters: no reaction is; it was not read",
                                      std::nullopt});
            if (failures++ == 0) {
                firstFailure = lineNumber;
            }
            continue;
        }
        if (LooksLikeReaction(text)) {
            auto result = EvaluateReaction(*engine, text);
            if (!result) {
                fail(result.error());
                continue;
            }
            anyThreshold = anyThreshold || result->threshold.has_value();
            Record record =
                ReactionRecord(text, result->reaction, result->q, result->threshold, provenance);
            record.line = lineNumber;
            writer->Write(record);
        } else {
            auto properties = LookUpProperties(*engine, text);
            if (!properties) {
                fail(properties.error());
                continue;
            }
            Record record = NuclideRecord(*properties, provenance);
            record.input = std::string(text);
            record.line = lineNumber;
            writer->Write(record);
        }
    }
    if (anyThreshold) {
        writer->Note(ThresholdConventionNote(engine->charges()));
    }
    writer->Note("Data: " + provenance);
    writer->Finish();
    // What was read is answered, and then why the rest was not.
    if (const auto reason = ReadFailureReason(input)) {
        session.ReportError("cannot read " + name + ": " + *reason);
        return kExitBadInput;
    }
    if (failures > 0) {
        session.ReportError(std::to_string(failures) + " of " + std::to_string(results) +
                            " lines could not be computed (the first: line " +
                            std::to_string(firstFailure) + "); see their error records");
        return kExitBadInput;
    }
    return kExitOk;
}

}  // namespace nuk::cli
