/*
 * Splits the bytes of a ByteSource into lines, one per call of Next, using a fixed buffer that
 * Refill tops up. A returned view points into the buffer or into the kept prefix, and it is valid
 * only until the next call. A line longer than the buffer keeps its first keptWidth bytes, and the
 * rest is read and dropped.
 */
#include "nuclide/LineReader.h"

#include <algorithm>
#include <cstring>

namespace nuk {

LineReader::LineReader(ByteSource& source, std::size_t keptWidth)
    : source_(source), keptWidth_(std::min(keptWidth, kBufferSize)) {
    buffer_.resize(kBufferSize);
    longLinePrefix_.reserve(keptWidth_);
}

bool LineReader::Refill() {
    const ssize_t n = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
    if (n < 0) {
        errorNumber_ = errno;
        return false;
    }
    hasRead_ = true;
    eof_ = n == 0;
    end_ += static_cast<std::size_t>(n);
    return true;
}

LineReader::Status LineReader::Next(std::string_view& line) {
    line = {};
    // The line began in an earlier buffer's worth and its kept part is in
    // longLinePrefix_; the rest is being skipped.
    bool longLine = false;
    std::size_t scanned = begin_;
    for (;;) {
        const void* lf = std::memchr(buffer_.data() + scanned, '\n', end_ - scanned);
        if (lf != nullptr || eof_) {
            // End comes only when no bytes remain. A file ending in LF yields no extra empty line.
            if (lf == nullptr && begin_ == end_ && !longLine) {
                return Status::End;
            }
            // A last line may lack its terminator.
            const std::size_t lineEnd =
                lf != nullptr
                    ? static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_.data())
                    : end_;
            const std::size_t lineBegin = begin_;
            // The min covers a last line without LF, where lineEnd is end_.
            begin_ = std::min(lineEnd + 1, end_);
            if (longLine) {
                line = longLinePrefix_;
                return Status::Line;
            }
            std::size_t length = lineEnd - lineBegin;
            if (length > 0 && buffer_[lineBegin + length - 1] == '\r') {
                --length;
            }
            line = std::string_view(buffer_.data() + lineBegin, std::min(length, keptWidth_));
            return Status::Line;
        }
        if (longLine) {
            begin_ = end_ = 0;
        } else if (begin_ == 0 && end_ == buffer_.size()) {
            longLine = true;
            longLinePrefix_.assign(buffer_.data(), keptWidth_);
            begin_ = end_ = 0;
        } else {
            // The unfinished line moves to the front to make room for more bytes.
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        // The next search starts after the bytes already searched.
        scanned = end_;
        if (!Refill()) {
            return Status::Error;
        }
    }
}

}  // namespace nuk
