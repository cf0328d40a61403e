#include "cli/output/ErrorText.h"

namespace nuk::cli {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string CaretLines(std::string_view input, std::size_t position) {
    // The position counts bytes of the text; the caret is placed by
    // characters so a multi-byte character before it takes one column.
    std::size_t column = 0;
    for (std::size_t i = 0; i < position && i < input.size(); ++i) {
        if (!IsContinuationByte(input[i])) {
            ++column;
        }
    }
    std::string text = "  ";
    text += input;
    text += "\n  ";
    text.append(column, ' ');
    text += "^\n";
    return text;
}

std::string ErrorText(std::string_view message, std::string_view input,
                      std::optional<std::size_t> position) {
    std::string text = "nuk: ";
    text += message;
    text += '\n';
    if (position && *position <= input.size()) {
        text += CaretLines(input, *position);
    }
    return text;
}

}  // namespace nuk::cli
