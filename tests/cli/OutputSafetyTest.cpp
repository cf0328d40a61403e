/*
 * Tests what nuk does when its output cannot be written, when it cannot find its own location, and
 * how it escapes text before showing it. FailingBuffer replaces standard output inside an
 * in-process RunProgram call. It accepts a set number of characters and then refuses every write,
 * so a test can check the exit code, the message, how many characters were offered, and whether
 * batch input was left unread. The DescriptorBuffer tests write to real descriptors and check the
 * errno they keep. The WithoutItsOwnLocation fixture runs nuk from a temporary folder that mirrors
 * the data folder, with no program path.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>

#include "CliRun.h"
#include "cli/DescriptorOutput.h"
#include "cli/output/CsvWriter.h"
#include "cli/output/ErrorText.h"
#include "cli/output/ShownText.h"
#include "support/TestSupport.h"

namespace nuk::cli::test {
namespace {

// Output that takes `room` characters and then fails every write, as a full
// disk would; it counts what it was offered.
class FailingBuffer : public std::streambuf {
public:
    // room is how many characters succeed before the failures start; with 0, the very first
    // character is refused.
    explicit FailingBuffer(std::size_t room) : room_(room) {}
    std::size_t offered() const { return offered_; }

protected:
    // No put area is ever set, so every character the stream writes arrives here one at a time;
    // that is why offered_ counts exactly the characters written, refused ones included. Returning
    // eof makes the ostream set badbit.
    int_type overflow(int_type c) override {
        ++offered_;
        if (room_ == 0) {
            return traits_type::eof();
        }
        --room_;
        return traits_type::not_eof(c);
    }

private:
    std::size_t room_;
    std::size_t offered_ = 0;
};

// exitCode stays -1 unless RunProgram returns; inputLeft is true when unread characters remain in
// the input.
struct FailedRun {
    int exitCode = -1;
    std::string err;
    std::size_t offered = 0;
    bool inputLeft = false;
};

FailedRun RunIntoFailingOutput(std::vector<std::string> arguments, const std::string& input,
                               std::size_t room) {
    std::istringstream in(input);
    FailingBuffer buffer(room);
    std::ostream out(&buffer);
    std::ostringstream err;
    FailedRun run;
    // The three streams are passed as {in, out, err}, so the program reads the given text and
    // writes into the failing buffer and a captured error string.
    run.exitCode = RunProgram(std::move(arguments), NUK_DATA_FOLDER, {in, out, err});
    run.err = err.str();
    run.offered = buffer.offered();
    // A peek that is not eof shows the program stopped reading before the end of its input.
    run.inputLeft = in.peek() != std::char_traits<char>::eof();
    return run;
}

// Each line is 9 characters, so 20000 lines make 180000 characters of batch input.
std::string ManyLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += "12C(a,p)\n";
    }
    return lines;
}

TEST(OutputFailure, EveryCommandThatCannotWriteSaysSoAndFails) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"Q", {"q", "12C(a,p)"}},
        {"Info", {"info", "242mAm"}},
        {"Decay", {"decay", "60Co"}},
        {"Channels", {"channels", "12C+4He"}},
        {"Kin", {"kin", "12C(a,p)", "--energy", "20"}},
        {"BatchTable", {"batch"}},
        {"BatchJson", {"--json", "batch"}},
        {"BatchCsv", {"--csv", "batch"}},
        {"Help", {"--help"}},
        {"Version", {"--version"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero room makes the first output character fail; the one input line gives the batch
        // cases something to compute. Help and version must fail the same way.
        const FailedRun run = RunIntoFailingOutput(c.arguments, "12C(a,p)\n", 0);
        EXPECT_EQ(run.exitCode, kExitCannotWrite);
        EXPECT_EQ(run.err, "nuk: cannot write the output: the stream failed\n");
    }
}

// A batch into a pipe whose reader has gone computes no further line (JSON
// Lines stream; a table and CSV with both sheets write at their end).
TEST(OutputFailure, BatchStopsAtTheFirstWriteThatFails) {
    // Offered 101 means 100 characters were accepted, one was refused, and nothing more was
    // attempted; inputLeft shows most of the 20000 lines were never read.
    const FailedRun run = RunIntoFailingOutput({"--json", "batch"}, ManyLines(20000), 100);
    EXPECT_EQ(run.exitCode, kExitCannotWrite);
    EXPECT_TRUE(run.inputLeft);
    EXPECT_EQ(run.offered, 101u);
}

TEST(DescriptorOutput, KeepsTheSystemsReasonForTheFirstFailedWrite) {
    // On Linux, /dev/full opens normally but every write to it fails with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    DescriptorBuffer buffer(full);
    std::ostream out(&buffer);
    out << "12C(a,p)\n";
    EXPECT_TRUE(out.good());  // still buffered
    // The flush performs the actual write; its failure sets badbit, and the buffer keeps the
    // errno.
    out.flush();
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(buffer.error(), ENOSPC);
    // WriteFailureReason turns the kept errno into the system's text for it.
    EXPECT_EQ(WriteFailureReason(out), "No space left on device");
    ::close(full);
}

TEST(DescriptorOutput, AClosedPipeIsABrokenPipe) {
    int ends[2];
    // The read end is closed at once, so the write end has no reader.
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    // With SIGPIPE ignored, the write returns EPIPE instead of killing the test process; the
    // previous handler is put back afterwards.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    DescriptorBuffer buffer(ends[1]);
    std::ostream out(&buffer);
    out << "line\n" << std::flush;
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(buffer.error(), EPIPE);
    ::close(ends[1]);
}

TEST(DescriptorOutput, WritesEveryByteInOrder) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    std::string sent;
    // The numbers and spaces total 23890 bytes. That is more than one 4096-byte read chunk, but
    // within Linux's default 64 KiB pipe capacity, so the write finishes before anything reads.
    for (int i = 0; i < 5000; ++i) {
        sent += std::to_string(i) + ' ';
    }
    {
        // The inner scope ends the stream and buffer before the write end is closed, so nothing
        // uses the descriptor after close.
        DescriptorBuffer buffer(ends[1]);
        std::ostream out(&buffer);
        out << sent << std::flush;
        EXPECT_TRUE(out.good());
        EXPECT_EQ(buffer.error(), 0);
    }
    ::close(ends[1]);
    std::string received;
    char chunk[4096];
    // read returns 0 only once the write end is closed and the pipe is empty, which ends the loop.
    for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) > 0;) {
        received.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(ends[0]);
    EXPECT_EQ(received, sent);
}

// The working folder holds every shipped file; a program that does not know
// where it lies must still not read them.
class WithoutItsOwnLocation : public testing::Test {
protected:
    // The data files are linked under the temporary folder, both directly and at
    // share/nuklidoran2, and that folder becomes the working folder. A program that looked there
    // would find its data.
    WithoutItsOwnLocation() : previous_(std::filesystem::current_path()) {
        for (const auto& file : std::filesystem::directory_iterator(NUK_DATA_FOLDER)) {
            std::filesystem::create_symlink(file.path(), folder_.path() / file.path().filename());
        }
        std::filesystem::create_directories(folder_.path() / "share");
        std::filesystem::create_directory_symlink(NUK_DATA_FOLDER,
                                                  folder_.path() / "share" / "nuklidoran2");
        std::filesystem::current_path(folder_.path());
    }
    ~WithoutItsOwnLocation() override { std::filesystem::current_path(previous_); }

    // Declared before folder_, previous_ is set first. folder_ is destroyed after the destructor
    // body has left the folder.
    std::filesystem::path previous_;
    nuk::test::TempFolder folder_;
};

TEST_F(WithoutItsOwnLocation, ReadsNoDataFromTheWorkingFolder) {
    // The empty path gives the run no program location, so the only possible data source would be
    // the working folder.
    const NukRun run = RunNuk({"q", "12C(a,p)"}, {}, std::filesystem::path());
    EXPECT_EQ(run.exitCode, kExitBadInput);
    EXPECT_EQ(run.err,
              "nuk: the shipped data cannot be found: where this program lies is unknown (no "
              "/proc/self/exe); give a mass table with --table\n");
    EXPECT_EQ(run.out, "");
}

TEST_F(WithoutItsOwnLocation, UsesAGivenTableWithoutNubase) {
    const NukRun run =
        RunNuk({"--json", "--table", std::string(NUK_DATA_FOLDER) + "/mass.mas20", "q", "12C(a,p)"},
               {}, std::filesystem::path());
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const auto lines = run.JsonLines();
    ASSERT_EQ(lines.size(), 1u);
    // Without its location the program reads only the given table; the data note names no NUBASE
    // file.
    EXPECT_EQ(lines[0]["data"].get<std::string>().find("NUBASE"), std::string::npos)
        << lines[0].dump();
}

TEST_F(WithoutItsOwnLocation, DrawsNothing) {
    const std::string table = std::string(NUK_DATA_FOLDER) + "/mass.mas20";
    const NukRun run =
        RunNuk({"--table", table, "chart", "--out", "chart.svg"}, {}, std::filesystem::path());
    EXPECT_EQ(run.exitCode, kExitBadInput);
    EXPECT_EQ(run.err,
              "nuk: pictures cannot be drawn: where this program lies is unknown (no "
              "/proc/self/exe)\n");
    // The refusal comes before any file is written, although --out names one.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "chart.svg"));
}

TEST(ShownText, ControlAndDirectionCharactersAndBadBytesAreEscaped) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"Plain", "12C(a,p) → 15N σ", "12C(a,p) → 15N σ"},
        {"Escape", "12C\x1B[2J", "12C\\x1B[2J"},
        {"TabAndNewline", "a\tb\nc\r", "a\\x09b\\x0Ac\\x0D"},
        {"Delete", "a\x7F", "a\\x7F"},
        {"C1Control", "a\xC2\x85z", "a\\u0085z"},
        {"RightToLeftOverride", "12C\xE2\x80\xAE(p,a)", "12C\\u202E(p,a)"},
        {"IsolatesAndMarks", "\xE2\x81\xA6x\xE2\x81\xA9\xE2\x80\x8F\xD8\x9C",
         "\\u2066x\\u2069\\u200F\\u061C"},
        {"LineSeparator", "a\xE2\x80\xA8z", "a\\u2028z"},
        {"InvalidByte", "12C\xFF", "12C\\xFF"},
        {"CutSequence", "a\xE2\x80", "a\\xE2\\x80"},
        {"Overlong", "\xC0\xAF", "\\xC0\\xAF"},
        {"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"FourBytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Escaped(c.text), c.shown);
    }
}

TEST(ShownText, MessagesShowTheInputEscapedWithTheCaretUnderItsCharacter) {
    // The bad character "x" stands after an override: the caret goes
    // under it as shown, after the escape's six columns.
    const std::string input = "12C\xE2\x80\xAE(a,x)";
    // The offset is in bytes (9 for "x"). Under it, 12 shown columns (3 + 6 + 3) plus the
    // two-space indent put the caret after 14 spaces.
    EXPECT_EQ(ErrorText("unknown \"\x1B\"", input, input.find('x')),
              "nuk: unknown \"\\x1B\"\n  12C\\u202E(a,x)\n              ^\n");
}

TEST(ShownText, CsvFieldsAreEscaped) {
    // Both batch lines are bad input, yet the CSV rows are still written, with their fields
    // escaped.
    const NukRun run = RunNuk({"--csv", "batch"}, "12C\xE2\x80\xAE(a,x)\n\xFF\x1B\n");
    EXPECT_EQ(run.exitCode, kExitBadInput);
    EXPECT_NE(run.out.find(",\"12C\\u202E(a,x)\","), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(",\\xFF\\x1B,"), std::string::npos) << run.out;
    // Neither the raw escape byte nor the raw override sequence reaches standard output.
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(run.out.find("\xE2\x80\xAE"), std::string::npos);
}

}  // namespace
}  // namespace nuk::cli::test
