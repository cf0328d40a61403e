#include "cli/output/TextLayout.h"

#include <algorithm>

namespace nuk::cli {

std::size_t DisplayWidth(std::string_view text) {
    // UTF-8 continuation bytes (10xxxxxx) continue the character before them.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width, std::size_t indent) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t used = 0;  // columns of `line`
    bool bare = true;      // no word on `line` yet
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) {
            continue;  // a run of blanks breaks like one
        }
        const std::size_t wordWidth = DisplayWidth(word);
        if (!bare && used + 1 + wordWidth > width) {
            lines.push_back(std::move(line));
            line = std::string(indent, ' ');
            used = indent;
            bare = true;
        }
        if (!bare) {
            line += ' ';
            ++used;
        }
        line += word;
        used += wordWidth;
        bare = false;
    }
    lines.push_back(std::move(line));
    return lines;
}

}  // namespace nuk::cli
