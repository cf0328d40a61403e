#include "ame/TextFile.h"

#include <cstdint>
#include <fstream>
#include <system_error>

namespace nuk::ame {

std::string ShortHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    constexpr char kHex[] = "0123456789abcdef";
    std::string text(12, '0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = kHex[(hash >> (60 - 4 * i)) & 0xF];
    }
    return text;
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
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return LineError(path, 0, "The file does not exist.");
    }
    if (std::filesystem::is_directory(status)) {
        return LineError(path, 0, "This is a folder, not a file.");
    }
    if (!std::filesystem::is_regular_file(status)) {
        return LineError(path, 0, "This is not a regular file.");
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return LineError(path, 0, "The size of the file cannot be read.");
    }
    if (size == 0) {
        return LineError(path, 0, "The file is empty.");
    }
    if (size > kMaxTableFileBytes) {
        return LineError(path, 0,
                         "The file is " + std::to_string(size >> 20) +
                             " MB long; no table file is larger than " +
                             std::to_string(kMaxTableFileBytes >> 20) + " MB.");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return LineError(path, 0, "The file cannot be opened for reading.");
    }
    TextFile file;
    file.path = path;
    file.bytes.resize(static_cast<std::size_t>(size));
    in.read(file.bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        return LineError(path, 0, "The file could not be read to its end.");
    }
    std::size_t lineNumber = 1;
    for (const char c : file.bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            ++lineNumber;
        } else if ((byte < 0x20 && byte != '\r' && byte != '\t') || byte == 0x7F) {
            return LineError(path, lineNumber,
                             "The file holds binary data (a control character), not text.");
        }
    }
    file.source = SourceFile{path, ShortHash(file.bytes)};
    return file;
}

bool LineCursor::Next(std::string_view& line) {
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

}  // namespace nuk::ame
