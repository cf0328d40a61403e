#include "reaction/TypedText.h"

#include <algorithm>
#include <array>

namespace nuk::reaction {

namespace {

struct Replacement {
    std::string_view typed;
    std::string_view plain;
};

// Longer spellings first where one begins another.
constexpr std::array<Replacement, 19> kReplacements{{
    {"\u2212", "-"},         // minus sign: e−, β−
    {"\u2010", "-"},         // hyphen
    {"\u2011", "-"},         // non-breaking hyphen
    {"\u2013", "-"},         // en dash: C–12
    {"\u00a0", " "},         // no-break space
    {"\u2002", " "},         // en space
    {"\u2003", " "},         // em space
    {"\u2007", " "},         // figure space
    {"\u2009", " "},         // thin space
    {"\u202f", " "},         // narrow no-break space
    {"\u3000", " "},         // ideographic space
    {"\uff0d\uff1e", "->"},  // full-width -> (before the full-width minus alone)
    {"\u2192", "->"},        // →
    {"\u27f6", "->"},        // ⟶
    {"\uff0b", "+"},         // full-width plus
    {"\uff0d", "-"},         // full-width hyphen-minus
    {"\u2032", "'"},         // prime: p′
    {"\u2019", "'"},         // right single quotation mark: p’
    {"\uff0c", ","},         // full-width comma
}};

}  // namespace

PlainText Plain(std::string_view typed) {
    PlainText plain;
    plain.text.reserve(typed.size());
    plain.origin.reserve(typed.size() + 1);
    std::size_t i = 0;
    while (i < typed.size()) {
        // Every replaced character starts with a byte above ASCII: a run
        // of ASCII stands as typed.
        const auto beyondAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
        const auto ascii = static_cast<std::size_t>(
            std::find_if(typed.begin() + static_cast<std::ptrdiff_t>(i), typed.end(), beyondAscii) -
            typed.begin());
        plain.text.append(typed, i, ascii - i);
        for (; i < ascii; ++i) {
            plain.origin.push_back(i);
        }
        if (i == typed.size()) {
            break;
        }
        bool replaced = false;
        for (const Replacement& r : kReplacements) {
            if (typed.substr(i, r.typed.size()) == r.typed) {
                for (const char c : r.plain) {
                    plain.text += c;
                    plain.origin.push_back(i);
                }
                i += r.typed.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            plain.text += typed[i];
            plain.origin.push_back(i);
            ++i;
        }
    }
    plain.origin.push_back(typed.size());
    return plain;
}

}  // namespace nuk::reaction
