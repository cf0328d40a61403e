#pragma once
// Reads the mass table line by line through one open file descriptor and a
// fixed buffer. Lines may end in CR LF or in a bare LF; the terminator is
// not part of the line.

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace nuk {

class LineReader {
public:
    enum class Status { Line, End, Error };

    LineReader() = default;
    ~LineReader() { Close(); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Opens the file for reading; on failure returns false with errorNumber() set.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool isOpen() const { return fd_ >= 0; }

    // Status::Line with the next line in `line`, valid until the next call
    // (lines are never copied); Status::End at the end of the file;
    // Status::Error with errorNumber() set, `line` untouched.
    Status Next(std::string_view& line);

    int errorNumber() const { return errorNumber_; }

private:
    bool Refill();

    int fd_ = -1;
    int errorNumber_ = 0;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
};

}  // namespace nuk
