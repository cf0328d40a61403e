#include "reaction/TypedText.h"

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
        bool replaced = false;
        // Every replaced character starts with a byte above ASCII.
        if (static_cast<unsigned char>(typed[i]) >= 0x80) {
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
