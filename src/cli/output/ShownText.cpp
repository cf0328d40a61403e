/*
 * Turns arbitrary bytes into text that displays without acting on the terminal. It decodes UTF-8
 * one character at a time and copies well-formed printable characters unchanged. Each byte that
 * does not decode, each control character and each bidirectional or line-separator character
 * becomes a visible hexadecimal escape. A byte that fails to decode moves the scan on by one, so a
 * broken sequence yields one escape per byte and decoding resumes at the next byte.
 */
#include "cli/output/ShownText.h"

#include <cstdint>
#include <optional>

#include <fmt/format.h>

namespace nuk::cli {
namespace {

// length is the character's size in bytes, 1 to 4.
struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The character at the start of `text`, or nullopt when its bytes are no
// well-formed UTF-8 (an overlong form, a surrogate, beyond U+10FFFF).
std::optional<Decoded> DecodeAt(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // text must be non-empty; Escaped calls this only while text remains.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t least = 0;
    // 110xxxxx leads two bytes, 1110xxxx three, 11110xxx four. For example, 0xC3 starts a two-byte
    // character with payload 3.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut short by the end of the text.
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // For example, C0 80 decodes to 0, below the two-byte minimum of 0x80, so this overlong form
    // is rejected.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{codePoint, length};
}

bool IsControl(char32_t c) {
    // C0 controls, DEL and the C1 controls.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The marks and embeddings of bidirectional text, and the separators that
// break a line where no newline is seen.
bool IsLayoutControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto decoded = DecodeAt(text);
        if (!decoded) {
            shown += fmt::format("\\x{:02X}", static_cast<std::uint8_t>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        const char32_t c = decoded->codePoint;
        if (c < 0x80 && IsControl(c)) {
            shown += fmt::format("\\x{:02X}", static_cast<unsigned>(c));
        } else if (IsControl(c) || IsLayoutControl(c)) {
            shown += fmt::format("\\u{:04X}", static_cast<unsigned>(c));
        } else {
            // Copies the original bytes of the character.
            shown.append(text.substr(0, decoded->length));
        }
        text.remove_prefix(decoded->length);
    }
    return shown;
}

}  // namespace nuk::cli
