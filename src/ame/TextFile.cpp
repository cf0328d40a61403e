#include "ame/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace nuk::ame {

namespace {

// A control character other than tab, line feed and carriage return, or
// DEL: what no text file holds.
bool IsBinary(unsigned char byte) {
    return (byte < 0x20 && byte != '\r' && byte != '\n' && byte != '\t') || byte == 0x7F;
}

std::string HexOf(std::uint64_t hash) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = kHex[(hash >> (60 - 4 * i)) & 0xF];
    }
    return text;
}

constexpr std::size_t kShortHashDigits = 12;

}  // namespace

bool HoldsBinary(std::string_view bytes) {
    // Every byte looked at with bitwise operators into one flag, no branch
    // and no early end: a loop the compiler runs over many bytes at once.
    // A text file holds no such byte, so nothing is gained by stopping early.
    // The flag has the bytes' width, so that as many go at once as fit.
    unsigned char binary = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        binary |= static_cast<unsigned char>(
            ((byte < 0x20) & (byte != '\r') & (byte != '\n') & (byte != '\t')) | (byte == 0x7F));
    }
    return binary != 0;
}

std::string FullHash(std::string_view bytes) {
    return HexOf(XXH64(bytes.data(), bytes.size(), 0));
}

std::string ShortHash(std::string_view bytes) {
    return FullHash(bytes).substr(0, kShortHashDigits);
}

LoadError LineError(const std::filesystem::path& path, std::size_t lineNumber,
                    std::string message) {
    return LoadError{path, lineNumber, std::move(message)};
}

std::optional<LoadError> CheckLineLength(const std::filesystem::path& path, std::size_t lineNumber,
                                         std::string_view line) {
    if (line.size() > kMaxTableLineLength) {
        return LineError(path, lineNumber,
                         "The line is " + std::to_string(line.size()) +
                             " characters long; no line of a table file is longer than " +
                             std::to_string(kMaxTableLineLength) + ".");
    }
    return std::nullopt;
}

Result<TextFile, LoadError> ReadTextFile(const std::filesystem::path& path) {
    ReadBuffer buffer;
    return ReadTextFile(path, buffer);
}

void ReadBuffer::ReserveFor(std::initializer_list<std::filesystem::path> paths) {
    std::uintmax_t largest = 0;
    for (const auto& path : paths) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            largest = std::max(largest, static_cast<std::uintmax_t>(info.st_size));
        }
    }
    bytes_.reserve(static_cast<std::size_t>(std::min(largest, kMaxTableFileBytes)));
}

void ReadBuffer::GiveBack(TextFile&& file) {
    if (file.bytes.capacity() > bytes_.capacity()) {
        bytes_ = std::move(file.bytes);
        bytes_.clear();
    }
}

Result<TextFile, LoadError> ReadTextFile(const std::filesystem::path& path, ReadBuffer& buffer) {
    // One look at the file (what std::filesystem would take two for), one
    // descriptor and one read into the string: a stream's own buffer and
    // checks would cost more than the rest of the reading.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return LineError(path, 0,
                         errno == ENOENT || errno == ENOTDIR
                             ? "The file does not exist."
                             : "The file cannot be opened for reading.");
    }
    if (S_ISDIR(info.st_mode)) {
        return LineError(path, 0, "This is a folder, not a file.");
    }
    if (!S_ISREG(info.st_mode)) {
        return LineError(path, 0, "This is not a regular file.");
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size == 0) {
        return LineError(path, 0, "The file is empty.");
    }
    if (size > kMaxTableFileBytes) {
        return LineError(path, 0,
                         "The file is " + std::to_string(size >> 20) +
                             " MB long; no table file is larger than " +
                             std::to_string(kMaxTableFileBytes >> 20) + " MB.");
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return LineError(path, 0, "The file cannot be opened for reading.");
    }
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    std::string bytes = std::move(buffer.bytes_);
    buffer.bytes_.clear();
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            buffer.bytes_ = std::move(bytes);
            return LineError(path, 0, "The file could not be read to its end.");
        }
        done += static_cast<std::size_t>(got);
    }
    return TextFileFromBytes(path, std::move(bytes));
}

Result<TextFile, LoadError> TextFileFromBytes(const std::filesystem::path& path,
                                              std::string bytes) {
    TextFile file;
    file.path = path;
    file.bytes = std::move(bytes);
    if (file.bytes.empty()) {
        return LineError(path, 0, "The file is empty.");
    }
    if (HoldsBinary(file.bytes)) {
        const auto binary = std::find_if(file.bytes.begin(), file.bytes.end(), [](char c) {
            return IsBinary(static_cast<unsigned char>(c));
        });
        const auto lineNumber =
            1 + static_cast<std::size_t>(std::count(file.bytes.begin(), binary, '\n'));
        return LineError(path, lineNumber,
                         "The file holds binary data (a control character), not text.");
    }
    file.fullHash = FullHash(file.bytes);
    file.source = SourceFile{path, file.fullHash.substr(0, kShortHashDigits)};
    return file;
}

}  // namespace nuk::ame
