#pragma once
// A table file read whole into memory and checked before any reader looks at
// it: it exists, is a regular file of reasonable size, not empty and free of
// binary bytes. Lines are then handed out one by one without copies, their
// line ends (LF or CR LF) removed.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "ame/Table.h"
#include "format/Result.h"

namespace nuk::ame {

// No AME or NUBASE file comes near these; anything beyond is no such file.
inline constexpr std::uintmax_t kMaxTableFileBytes = 64u << 20;
inline constexpr std::size_t kMaxTableLineLength = 1024;

struct TextFile {
    std::filesystem::path path;
    std::string bytes;
    SourceFile source;     // path and short hash of the bytes
    std::string fullHash;  // the whole hash (FullHash), hashed once for every use
};

Result<TextFile, LoadError> ReadTextFile(const std::filesystem::path& path);

// Memory for the bytes of files read one after another (an edition's three
// files, then NUBASE): each read takes the room the last one gave back, so
// that the files together touch the pages of the largest alone. A fresh
// page costs the system far more than reading a page of text into one
// already held.
class ReadBuffer {
public:
    // Makes room for the largest of these files at once: a buffer that grew
    // from one file to the next would move to fresh pages each time. Files
    // that cannot be looked at are passed over (their reading says why).
    void ReserveFor(std::initializer_list<std::filesystem::path> paths);
    // Takes back the bytes of a file read into this buffer, once its reader
    // is done with them.
    void GiveBack(TextFile&& file);
    std::size_t capacity() const { return bytes_.capacity(); }

private:
    friend Result<TextFile, LoadError> ReadTextFile(const std::filesystem::path& path,
                                                    ReadBuffer& buffer);
    std::string bytes_;
};

// ReadTextFile into the room of buffer; hand the bytes back with GiveBack.
Result<TextFile, LoadError> ReadTextFile(const std::filesystem::path& path, ReadBuffer& buffer);

// The checks of ReadTextFile on bytes already in memory; path names them.
Result<TextFile, LoadError> TextFileFromBytes(const std::filesystem::path& path, std::string bytes);

// Whether any byte is a control character other than tab, line feed and
// carriage return, or DEL: what no text file holds.
bool HoldsBinary(std::string_view bytes);

// The 64-bit XXH64 hash (seed 0) of the bytes in 16 hex digits, and its
// first 12: the short hash a table's provenance shows.
std::string FullHash(std::string_view bytes);
std::string ShortHash(std::string_view bytes);

// Walks the lines of a text.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : rest_(text) {}

    // The next line without its line end; false at the end of the text.
    bool Next(std::string_view& line) {
        if (rest_.empty()) {
            return false;
        }
        const auto end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++lineNumber_;
        return true;
    }
    std::size_t lineNumber() const { return lineNumber_; }

private:
    std::string_view rest_;
    std::size_t lineNumber_ = 0;
};

LoadError LineError(const std::filesystem::path& path, std::size_t lineNumber, std::string message);

// Checks the length of a line; the error names the line.
std::optional<LoadError> CheckLineLength(const std::filesystem::path& path, std::size_t lineNumber,
                                         std::string_view line);

}  // namespace nuk::ame
