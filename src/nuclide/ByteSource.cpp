/*
 * Opens a regular file read-only, reads it with read(2) and closes the descriptor when the source
 * is destroyed.
 */
#include "nuclide/ByteSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nuk {

FileSource::~FileSource() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int FileSource::Open(const std::filesystem::path& path) {
    // O_NONBLOCK keeps open from waiting for a writer on a FIFO.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        return errno;
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        return errno;
    }
    // On failure fd_ stays open until the destructor closes it.
    if (!S_ISREG(status.st_mode)) {
        return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    }
    return 0;
}

ssize_t FileSource::Read(char* into, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_, into, size);
        // A read interrupted by a signal is retried. Any other error returns -1 with errno set.
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

}  // namespace nuk
