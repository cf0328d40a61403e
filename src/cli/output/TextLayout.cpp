/*
 * Measures text in terminal columns by counting UTF-8 characters, and wraps it at blanks. WordsOf
 * splits text into words, WrapWords groups them into phrases ending at a comma or semicolon, and
 * LineFiller lays the words into lines, starting a fresh indented line when the next word or
 * phrase does not fit.
 */
#include "cli/output/TextLayout.h"

#include <algorithm>

namespace nuk::cli {

std::size_t DisplayWidth(std::string_view text) {
    // UTF-8 continuation bytes (10xxxxxx) continue the character before them.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Each byte that is not a continuation byte starts a character, so a two-byte character
        // counts once; every character is taken as one column wide.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

namespace {

// The words of `text`, split at blanks (a run of blanks splits like one).
std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        // Only the space character splits; tabs stay inside words, and an empty text gives no
        // words.
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            words.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

bool EndsAPhrase(std::string_view word) {
    // back() always has a character to read, since WordsOf never yields an empty word.
    return word.back() == ',' || word.back() == ';';
}

// Fills lines word by word.
class LineFiller {
public:
    LineFiller(std::size_t width, std::size_t indent) : width_(width), indent_(indent) {}

    // On a bare line the room leaves out a separating blank; otherwise Free() counts it in, and
    // callers add one for it, as WrapWords does.
    std::size_t room() const { return bare_ ? width_ - std::min(width_, used_) : Free(); }
    std::size_t freshRoom() const { return width_ - std::min(width_, indent_); }
    void Add(std::string_view word) {
        // A word too long for what is left goes on a fresh line; on a bare line it is taken whole,
        // even if it runs past the width.
        if (!bare_ && DisplayWidth(word) + 1 > Free()) {
            Break();
        }
        if (!bare_) {
            line_ += ' ';
            ++used_;
        }
        line_ += word;
        used_ += DisplayWidth(word);
        bare_ = false;
    }
    void Break() {
        lines_.push_back(std::move(line_));
        // The first line has no indent; each line after a break starts with `indent` blanks,
        // counted in used_.
        line_ = std::string(indent_, ' ');
        used_ = indent_;
        bare_ = true;
    }
    bool bare() const { return bare_; }
    std::vector<std::string> Lines() && {
        // The current line is always added, so an empty text still gives one empty line.
        lines_.push_back(std::move(line_));
        return std::move(lines_);
    }

private:
    std::size_t Free() const { return width_ > used_ ? width_ - used_ : 0; }

    std::size_t width_;
    std::size_t indent_;
    std::vector<std::string> lines_;
    std::string line_;
    std::size_t used_ = 0;
    bool bare_ = true;  // no word on the line yet
};

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, std::size_t width, std::size_t indent) {
    // Lists ("p 6.3, a 11.2", "mass.mas20 f76f..., rct1.mas20 ...") break
    // after their commas and semicolons where a phrase fits on a line.
    const auto words = WordsOf(text);
    LineFiller filler(width, indent);
    std::size_t first = 0;
    while (first < words.size()) {
        std::size_t last = first;
        while (last + 1 < words.size() && !EndsAPhrase(words[last])) {
            ++last;
        }
        std::size_t phraseWidth = last - first;
        for (std::size_t i = first; i <= last; ++i) {
            phraseWidth += DisplayWidth(words[i]);
        }
        const std::size_t needed = phraseWidth + (filler.bare() ? 0 : 1);
        // A phrase that will not fit on this line but fits on a fresh one starts a fresh line; a
        // longer one starts here and breaks word by word. E.g. "p 6.3, a 11.2, b 7.75" at width 12
        // gives "p 6.3,", "a 11.2," and "b 7.75".
        if (needed > filler.room() && phraseWidth <= filler.freshRoom() && !filler.bare()) {
            filler.Break();
        }
        for (std::size_t i = first; i <= last; ++i) {
            filler.Add(words[i]);
        }
        first = last + 1;
    }
    return std::move(filler).Lines();
}

}  // namespace nuk::cli
