#pragma once
// An input descriptor (standard input, a batch file) as a stream that keeps
// why a read failed (an I/O error, a folder, a closed descriptor), so that
// the program can say so instead of taking the failure for the end of the
// input. The standard library's file streams would end or throw alike.

#include <array>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>

namespace nuk::cli {

class DescriptorInputBuffer : public std::streambuf {
public:
    // Reads `descriptor`, and closes it at the end where `owned`.
    DescriptorInputBuffer(int descriptor, bool owned);
    ~DescriptorInputBuffer() override;
    DescriptorInputBuffer(const DescriptorInputBuffer&) = delete;
    DescriptorInputBuffer& operator=(const DescriptorInputBuffer&) = delete;

    // The errno of the read that failed; 0 while none has.
    int error() const { return error_; }

protected:
    int_type underflow() override;

private:
    int descriptor_;
    bool owned_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

// A file opened for reading through a DescriptorInputBuffer; nullopt with the
// system's reason when it cannot be opened.
class InputFile {
public:
    static std::optional<InputFile> Open(const std::filesystem::path& path, std::string& reason);
    std::istream& stream() { return *stream_; }

private:
    explicit InputFile(int descriptor);
    std::unique_ptr<DescriptorInputBuffer> buffer_;
    std::unique_ptr<std::istream> stream_;
};

// Why reading `in` failed, for "cannot read ...: reason"; nullopt when it
// has not (its end is the input's end).
std::optional<std::string> ReadFailureReason(const std::istream& in);

}  // namespace nuk::cli
