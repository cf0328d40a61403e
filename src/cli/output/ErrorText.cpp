#include "cli/output/ErrorText.h"

#include <algorithm>

#include "cli/output/ShownText.h"

namespace nuk::cli {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The code point of the three-byte UTF-8 sequence at text[i], or 0.
char32_t ThreeByteCodePoint(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead & 0xF0) != 0xE0 || i + 2 >= text.size() || !IsContinuationByte(text[i + 1]) ||
        !IsContinuationByte(text[i + 2])) {
        return 0;
    }
    return (char32_t{lead & 0x0Fu} << 12) |
           (char32_t{static_cast<unsigned char>(text[i + 1]) & 0x3Fu} << 6) |
           char32_t{static_cast<unsigned char>(text[i + 2]) & 0x3Fu};
}

// Terminals give East Asian wide characters two columns: the full-width
// forms people paste (＋, －＞) and the ideographic space among them.
int ColumnsOf(std::string_view text, std::size_t i) {
    const char32_t c = ThreeByteCodePoint(text, i);
    const bool wide = (c >= 0x3000 && c <= 0x303E) || (c >= 0xFF01 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    return wide ? 2 : 1;
}

}  // namespace

std::string CaretLines(std::string_view input, std::size_t position) {
    // The position counts bytes of the text; the caret is placed by
    // characters of the text as shown (an escape takes its length), so a
    // multi-byte character before it takes one column (two for a wide one).
    const std::string before = Escaped(input.substr(0, std::min(position, input.size())));
    std::size_t column = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!IsContinuationByte(before[i])) {
            column += ColumnsOf(before, i);
        }
    }
    std::string text = "  ";
    text += Escaped(input);
    text += "\n  ";
    text.append(column, ' ');
    text += "^\n";
    return text;
}

std::string ErrorText(std::string_view message, std::string_view input,
                      std::optional<std::size_t> position) {
    std::string text = "nuk: ";
    text += Escaped(message);
    text += '\n';
    if (position && *position <= input.size()) {
        text += CaretLines(input, *position);
    }
    return text;
}

}  // namespace nuk::cli
