#include "nuclide/LineReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nuk {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

bool LineReader::Open(const std::filesystem::path& path) {
    Close();
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        errorNumber_ = errno;
        return false;
    }
    buffer_.resize(kBufferSize);
    begin_ = end_ = 0;
    eof_ = false;
    errorNumber_ = 0;
    return true;
}

void LineReader::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool LineReader::Refill() {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size()) {
        buffer_.resize(buffer_.size() * 2);  // a line longer than the buffer
    }
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            eof_ = true;
            return true;
        }
        if (errno != EINTR) {
            errorNumber_ = errno;
            return false;
        }
    }
}

LineReader::Status LineReader::Next(std::string_view& line) {
    std::size_t scanned = begin_;
    for (;;) {
        const void* lf = std::memchr(buffer_.data() + scanned, '\n', end_ - scanned);
        if (lf != nullptr) {
            const auto lfAt =
                static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_.data());
            std::size_t lineEnd = lfAt;
            if (lineEnd > begin_ && buffer_[lineEnd - 1] == '\r') {
                --lineEnd;
            }
            line = std::string_view(buffer_.data() + begin_, lineEnd - begin_);
            begin_ = lfAt + 1;
            return Status::Line;
        }
        if (eof_) {
            if (begin_ == end_) {
                return Status::End;
            }
            std::size_t lineEnd = end_;  // a last line without terminator
            if (buffer_[lineEnd - 1] == '\r') {
                --lineEnd;
            }
            line = std::string_view(buffer_.data() + begin_, lineEnd - begin_);
            begin_ = end_;
            return Status::Line;
        }
        scanned = end_ - begin_;
        if (!Refill()) {
            return Status::Error;
        }
        scanned += begin_;
    }
}

}  // namespace nuk
