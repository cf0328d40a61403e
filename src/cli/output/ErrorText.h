#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nuk::cli {

// The lines that show where a notation goes wrong: the text, indented, and a
// caret under the character at `position` (a byte offset; the caret counts
// characters, so that "→" takes one column like any other and a full-width
// "＋" two, as a terminal shows them). Shown Escaped, as is the message.
std::string CaretLines(std::string_view input, std::size_t position);

// "nuk: <message>" and, when a position is known, the caret lines.
std::string ErrorText(std::string_view message, std::string_view input,
                      std::optional<std::size_t> position);

}  // namespace nuk::cli
