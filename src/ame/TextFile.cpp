#include "ame/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nuk::ame {

namespace {

// XXH64 (seed 0), the widely published 64-bit hash: four lanes of 8 bytes
// make it run at memory speed, so that a table's hash costs next to nothing
// beside its reading; any xxhsum -H64 gives the same digits.
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;

std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// Little-endian reads, one load each where the machine is little-endian.
template <typename Word>
Word ReadLittleEndian(const char* at) {
    Word value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, at, sizeof value);
    } else {
        for (int i = sizeof(Word) - 1; i >= 0; --i) {
            value = static_cast<Word>((value << 8) | static_cast<unsigned char>(at[i]));
        }
    }
    return value;
}

std::uint64_t Read64(const char* at) {
    return ReadLittleEndian<std::uint64_t>(at);
}

std::uint32_t Read32(const char* at) {
    return ReadLittleEndian<std::uint32_t>(at);
}

std::uint64_t Round(std::uint64_t accumulator, std::uint64_t input) {
    accumulator += input * kPrime2;
    return RotateLeft(accumulator, 31) * kPrime1;
}

std::uint64_t Merge(std::uint64_t hash, std::uint64_t lane) {
    hash ^= Round(0, lane);
    return hash * kPrime1 + kPrime4;
}

// A control character other than tab, line feed and carriage return, or
// DEL: what no text file holds.
bool IsBinary(unsigned char byte) {
    return (byte < 0x20 && byte != '\r' && byte != '\n' && byte != '\t') || byte == 0x7F;
}

#if defined(__SSE2__)
// IsBinary of 16 bytes at once: 0xFF where true.
__m128i BinaryBytes(const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1F)), bytes);
    const __m128i lineText = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')),
                                                       _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                                          _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    return _mm_or_si128(_mm_andnot_si128(lineText, control),
                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F)));
}
#endif

struct Scan {
    std::uint64_t hash = 0;
    bool binary = false;  // some byte IsBinary (looked for only when asked)
};

// The hash of the bytes and, when CheckBinary, whether any is binary: both
// in one pass, the checks filling the time the hash's multiplications
// leave free.
template <bool CheckBinary>
Scan Xxh64(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    std::uint64_t hash = 0;
    bool binary = false;
    if (bytes.size() >= 32) {
        std::uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
#if defined(__SSE2__)
        __m128i binaryBytes = _mm_setzero_si128();
#endif
        for (; at + 32 <= end; at += 32) {
            for (int lane = 0; lane < 4; ++lane) {
                lanes[lane] = Round(lanes[lane], Read64(at + 8 * lane));
            }
            if constexpr (CheckBinary) {
#if defined(__SSE2__)
                binaryBytes =
                    _mm_or_si128(binaryBytes, _mm_or_si128(BinaryBytes(at), BinaryBytes(at + 16)));
#else
                for (int i = 0; i < 32; ++i) {
                    binary |= IsBinary(static_cast<unsigned char>(at[i]));
                }
#endif
            }
        }
#if defined(__SSE2__)
        binary = _mm_movemask_epi8(binaryBytes) != 0;
#endif
        hash = RotateLeft(lanes[0], 1) + RotateLeft(lanes[1], 7) + RotateLeft(lanes[2], 12) +
               RotateLeft(lanes[3], 18);
        for (const std::uint64_t lane : lanes) {
            hash = Merge(hash, lane);
        }
    } else {
        hash = kPrime5;
    }
    if constexpr (CheckBinary) {
        for (const char* rest = at; rest < end; ++rest) {
            binary |= IsBinary(static_cast<unsigned char>(*rest));
        }
    }
    hash += bytes.size();
    for (; at + 8 <= end; at += 8) {
        hash ^= Round(0, Read64(at));
        hash = RotateLeft(hash, 27) * kPrime1 + kPrime4;
    }
    if (at + 4 <= end) {
        hash ^= static_cast<std::uint64_t>(Read32(at)) * kPrime1;
        hash = RotateLeft(hash, 23) * kPrime2 + kPrime3;
        at += 4;
    }
    for (; at < end; ++at) {
        hash ^= static_cast<unsigned char>(*at) * kPrime5;
        hash = RotateLeft(hash, 11) * kPrime1;
    }
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return Scan{hash, binary};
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

std::string FullHash(std::string_view bytes) {
    return HexOf(Xxh64<false>(bytes).hash);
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
    // One pass hashes the bytes and finds whether any is binary; only then
    // is its line counted.
    const Scan scan = Xxh64<true>(file.bytes);
    if (scan.binary) {
        std::size_t lineNumber = 1;
        for (const char c : file.bytes) {
            if (IsBinary(static_cast<unsigned char>(c))) {
                break;
            }
            lineNumber += c == '\n';
        }
        return LineError(path, lineNumber,
                         "The file holds binary data (a control character), not text.");
    }
    file.source = SourceFile{path, HexOf(scan.hash).substr(0, kShortHashDigits)};
    return file;
}

}  // namespace nuk::ame
