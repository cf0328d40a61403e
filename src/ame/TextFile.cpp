#include "ame/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xxhash.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if NUK_AVX512_READERS
#include <immintrin.h>
#endif

namespace nuk::ame {

namespace {

// A control character other than tab, line feed and carriage return, or
// DEL: what no text file holds.
bool IsBinary(unsigned char byte) {
    return (byte < 0x20 && byte != '\r' && byte != '\n' && byte != '\t') || byte == 0x7F;
}

bool HoldsBinaryOneByOne(const char* at, const char* end) {
    bool binary = false;
    for (; at < end; ++at) {
        binary |= IsBinary(static_cast<unsigned char>(*at));
    }
    return binary;
}

bool HoldsBinaryBaseline(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
#if defined(__SSE2__)
    __m128i binary = _mm_setzero_si128();
    for (; end - at >= 16; at += 16) {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(text, _mm_set1_epi8(0x1F)), text);
        const __m128i lineText =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(text, _mm_set1_epi8('\t')),
                                      _mm_cmpeq_epi8(text, _mm_set1_epi8('\n'))),
                         _mm_cmpeq_epi8(text, _mm_set1_epi8('\r')));
        binary = _mm_or_si128(binary, _mm_or_si128(_mm_andnot_si128(lineText, control),
                                                   _mm_cmpeq_epi8(text, _mm_set1_epi8(0x7F))));
    }
    if (_mm_movemask_epi8(binary) != 0) {
        return true;
    }
#endif
    return HoldsBinaryOneByOne(at, end);
}

#if NUK_AVX512_READERS
// 64 bytes a step: bytes below 0x10 look up whether they are binary by their
// low four bits (all but tab, line feed and carriage return are); those from
// 0x10 to 0x1F and DEL are.
[[gnu::target(NUK_AVX512_TARGET)]] bool HoldsBinaryAvx512(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    // (The zero-masking form: GCC 12 warns of the unmasked one's undefined start.)
    const __m512i belowSixteen = _mm512_maskz_broadcast_i32x4(
        0xFFFF, _mm_setr_epi8(1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1));
    const __m512i sixteen = _mm512_set1_epi8(0x10);
    __m512i binary = _mm512_setzero_si512();
    for (; end - at >= 64; at += 64) {
        const __m512i text = _mm512_loadu_si512(at);
        const __mmask64 low = _mm512_cmplt_epu8_mask(text, sixteen);
        const __mmask64 alwaysBinary =
            _mm512_cmplt_epu8_mask(_mm512_sub_epi8(text, sixteen), sixteen) |
            _mm512_cmpeq_epi8_mask(text, _mm512_set1_epi8(0x7F));
        binary = _mm512_or_si512(binary, _mm512_maskz_shuffle_epi8(low, belowSixteen, text));
        binary = _mm512_mask_mov_epi8(binary, alwaysBinary, _mm512_set1_epi8(1));
    }
    return _mm512_test_epi8_mask(binary, binary) != 0 || HoldsBinaryOneByOne(at, end);
}
#endif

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

bool HoldsBinary(std::string_view bytes, InstructionSet set) {
    assert(ProcessorHas(set));
#if NUK_AVX512_READERS
    if (set == InstructionSet::Avx512) {
        return HoldsBinaryAvx512(bytes);
    }
#endif
    return HoldsBinaryBaseline(bytes);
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
    // Only a file that holds a binary byte has its line counted.
    if (HoldsBinary(file.bytes)) {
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
    file.source = SourceFile{path, ShortHash(file.bytes)};
    return file;
}

}  // namespace nuk::ame
