#pragma once
// How text takes room on a terminal: its width in columns, and its wrapping
// at word boundaries so that no line of a table or its notes runs past the
// width a person's terminal shows (unless --wide asks for whole lines).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nuk::cli {

// The widest line a table, its legend and its notes write without --wide.
inline constexpr std::size_t kTerminalColumns = 120;

// Columns on the terminal: one per character, whatever its bytes ("σ", "±",
// "→" take one column each).
std::size_t DisplayWidth(std::string_view text);

// `text` in lines of at most `width` columns, broken at spaces; the lines
// after the first start with `indent` blanks (counted in the width). A word
// longer than a line stands alone on its line.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width,
                                   std::size_t indent = 0);

}  // namespace nuk::cli
