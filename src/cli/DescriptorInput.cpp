/*
 * A POSIX descriptor wrapped as a std::streambuf: underflow refills a 64 KiB buffer with read()
 * and records errno when a read fails. InputFile opens a path into such a buffer and owns both the
 * buffer and the istream built on it. ReadFailureReason later asks that buffer whether a stream
 * ended or failed.
 */
#include "cli/DescriptorInput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nuk::cli {

DescriptorInputBuffer::DescriptorInputBuffer(int descriptor, bool owned)
    : descriptor_(descriptor), owned_(owned) {}

DescriptorInputBuffer::~DescriptorInputBuffer() {
    if (owned_) {
        ::close(descriptor_);
    }
}

DescriptorInputBuffer::int_type DescriptorInputBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    // Once a read has failed, every later call reports end of input without reading again, so
    // error_ keeps the first failure.
    if (error_ != 0) {
        return traits_type::eof();
    }
    ssize_t got = 0;
    do {
        got = ::read(descriptor_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        error_ = errno;
        return traits_type::eof();
    }
    // Zero bytes is the descriptor's real end and leaves error_ at 0, so ReadFailureReason reports
    // no failure.
    if (got == 0) {
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

std::optional<InputFile> InputFile::Open(const std::filesystem::path& path, std::string& reason) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    return InputFile(descriptor);
}

InputFile::InputFile(int descriptor)
    : buffer_(std::make_unique<DescriptorInputBuffer>(descriptor, true)),
      stream_(std::make_unique<std::istream>(buffer_.get())) {}

std::optional<std::string> ReadFailureReason(const std::istream& in) {
    const auto* buffer = dynamic_cast<const DescriptorInputBuffer*>(in.rdbuf());
    if (buffer != nullptr && buffer->error() != 0) {
        return std::string(std::strerror(buffer->error()));
    }
    if (in.bad()) {
        return std::string("the stream failed");
    }
    return std::nullopt;
}

}  // namespace nuk::cli
