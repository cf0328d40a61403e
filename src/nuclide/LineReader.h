#pragma once
// Reads the mass table line by line from a byte source through one buffer of
// fixed size. Lines may end in CR LF or in a bare LF; the terminator is not
// part of the line. Only the first `keptWidth` characters of a line are
// kept: the rest of a longer line is skipped without being held, so memory
// stays bounded whatever the file holds.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "nuclide/ByteSource.h"

namespace nuk {

class LineReader {
public:
    enum class Status { Line, End, Error };

    static constexpr std::size_t kBufferSize = 64 * 1024;

    // keptWidth: at most kBufferSize.
    LineReader(ByteSource& source, std::size_t keptWidth);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Status::Line with the next line (its first keptWidth characters) in
    // `line`; Status::End at the end of the source; Status::Error with
    // errorNumber() set. `line` is emptied first, and what it shows stays
    // valid only until the next call.
    Status Next(std::string_view& line);

    int errorNumber() const { return errorNumber_; }
    // True once a read of the source has succeeded (the end counts).
    bool hasRead() const { return hasRead_; }
    // The memory the reader holds for lines.
    std::size_t capacity() const { return buffer_.capacity() + longLinePrefix_.capacity(); }

private:
    bool Refill();

    ByteSource& source_;
    std::size_t keptWidth_;
    int errorNumber_ = 0;
    bool hasRead_ = false;
    std::vector<char> buffer_;
    std::string longLinePrefix_;  // the kept part of a line longer than the buffer
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
};

}  // namespace nuk
