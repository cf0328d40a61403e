/*
 * Output buffered in a 64 KiB array and written to a descriptor with write() when the array fills
 * (overflow) or the stream flushes (sync). The errno of the first failed write is kept so that
 * WriteFailureReason can name it. HoldClosedStandardDescriptors separately fills closed slots 0 to
 * 2 with /dev/null, opened for the opposite direction.
 */
#include "cli/DescriptorOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nuk::cli {

DescriptorBuffer::DescriptorBuffer(int descriptor) : descriptor_(descriptor) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    // The full buffer is written out first to make room; if that fails, the pending character is
    // not stored.
    if (!Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    // not_eof turns an eof argument, a plain request to empty the buffer, into a success value.
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
    return Drain() ? 0 : -1;
}

bool DescriptorBuffer::Drain() {
    // After the first failure Drain refuses at once, so error_ never changes and every later write
    // fails too.
    if (error_ != 0) {
        return false;
    }
    const char* next = pbase();
    while (next < pptr()) {
        const ssize_t written = ::write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes sets no errno, so EIO is recorded to keep error_ nonzero.
        if (written <= 0) {
            error_ = written < 0 ? errno : EIO;
            return false;
        }
        // A partial write advances next, and the loop continues until the whole buffer is out.
        next += written;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return true;
}

std::string WriteFailureReason(const std::ostream& out) {
    const auto* buffer = dynamic_cast<const DescriptorBuffer*>(out.rdbuf());
    if (buffer != nullptr && buffer->error() != 0) {
        return std::strerror(buffer->error());
    }
    return "the stream failed";
}

void HoldClosedStandardDescriptors() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Only a descriptor that fcntl reports as EBADF is replaced; an open one, or any other
        // error, is left alone.
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // Open for the other direction: every use as intended fails.
        const int held =
            ::open("/dev/null", (descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        // open returns the lowest free number, so held is usually the closed slot itself;
        // otherwise it is copied there with dup2 and the extra descriptor is closed.
        if (held >= 0 && held != descriptor) {
            ::dup2(held, descriptor);
            ::close(held);
        }
    }
}

}  // namespace nuk::cli
