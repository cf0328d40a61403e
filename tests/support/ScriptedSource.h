#pragma once

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "nuclide/ByteSource.h"

namespace nuk::test {

// Serves a text in reads of at most `chunk` bytes; read number `failingRead`
// (1-based) and every read after it fail with `error`.
class ScriptedSource : public ByteSource {
public:
    explicit ScriptedSource(std::string text, std::size_t failingRead = 0, int error = EIO,
                            std::size_t chunk = static_cast<std::size_t>(-1))
        : text_(std::move(text)), failingRead_(failingRead), error_(error), chunk_(chunk) {}

    ssize_t Read(char* into, std::size_t size) override {
        ++reads;
        largestRequest = std::max(largestRequest, size);
        if (failingRead_ != 0 && reads >= failingRead_) {
            errno = error_;
            return -1;
        }
        const std::size_t n = std::min({size, chunk_, text_.size() - at_});
        std::memcpy(into, text_.data() + at_, n);
        at_ += n;
        return static_cast<ssize_t>(n);
    }

    std::size_t reads = 0;
    std::size_t largestRequest = 0;

private:
    std::string text_;
    std::size_t failingRead_;
    int error_;
    std::size_t chunk_;
    std::size_t at_ = 0;
};

}  // namespace nuk::test
