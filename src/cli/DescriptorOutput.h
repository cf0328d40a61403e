#pragma once
// The program's standard output as a buffered stream that keeps why its
// first failed write failed (a full disk, a closed pipe, a closed
// descriptor), so that the program can say so instead of ending as if all
// had been written. Every write after a failure fails too.

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace nuk::cli {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The errno of the first write that failed; 0 while none has.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int descriptor_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

// Why `out` failed, for "cannot write the output: ...": the system's reason
// when `out` writes through a DescriptorBuffer.
std::string WriteFailureReason(const std::ostream& out);

// Gives a closed standard descriptor (0, 1, 2) one that fails every read or
// write with "Bad file descriptor", so that no file the program opens takes
// its number and receives what was meant for the output.
void HoldClosedStandardDescriptors();

}  // namespace nuk::cli
