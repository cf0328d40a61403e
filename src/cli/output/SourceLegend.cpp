/*
 * Built once per table from its sourced measures, in table order. A first pass groups sources
 * under their given tags; a second picks each measure's shown tag and gathers legend entries in
 * first-seen order. TagOf then answers per measure by address, falling back to the source itself.
 * Lines lays out the entries under one heading, with tags padded to a common width and words
 * wrapped.
 */
#include "cli/output/SourceLegend.h"

#include <algorithm>
#include <map>
#include <set>

#include "cli/output/TextLayout.h"

namespace nuk::cli {

namespace {

// A source without a tag of its own and at most this wide is its own tag.
constexpr std::size_t kSelfTagWidth = 16;

// Its display width, plus the widest tag, sets where the legend's words begin.
constexpr std::string_view kLegendHeading = "σ from:  ";

}  // namespace

SourceLegend::SourceLegend(const std::vector<const Measure*>& measures) {
    // Tag -> the distinct sources given under it, used to tell when one tag is shared.
    std::map<std::string, std::set<std::string>> sourcesOfTag;
    for (const Measure* measure : measures) {
        if (!measure->sourceTag.empty()) {
            sourcesOfTag[measure->sourceTag].insert(measure->source);
        }
    }
    std::map<std::string, std::string> numbered;  // source -> "[n]"
    for (const Measure* measure : measures) {
        // A measure without a source gets no tag and no entry; TagOf returns its empty source.
        if (measure->source.empty()) {
            continue;
        }
        std::string tag;
        if (!measure->sourceTag.empty()) {
            // For example, two measures tagged "A" with different sources share the tag, so each
            // shows its sourceTagNamed where it has one.
            const bool shared = sourcesOfTag[measure->sourceTag].size() > 1;
            tag = shared && !measure->sourceTagNamed.empty() ? measure->sourceTagNamed
                                                             : measure->sourceTag;
        } else if (DisplayWidth(measure->source) <= kSelfTagWidth) {
            shown_.emplace(measure, measure->source);
            continue;  // its own words: nothing to explain
        } else {
            // Numbers follow first appearance: the first long source is "[1]", the next distinct
            // one "[2]", and repeats reuse theirs.
            auto [at, added] = numbered.try_emplace(measure->source, "");
            if (added) {
                at->second = "[" + std::to_string(numbered.size()) + "]";
            }
            tag = at->second;
        }
        shown_.emplace(measure, tag);
        // Entries are keyed by shown tag, so one tag gathers several sources when a shared tag has
        // no named form.
        auto entry = std::find_if(entries_.begin(), entries_.end(),
                                  [&tag](const Entry& e) { return e.tag == tag; });
        if (entry == entries_.end()) {
            entries_.push_back({tag, {measure->source}});
        } else if (std::find(entry->sources.begin(), entry->sources.end(), measure->source) ==
                   entry->sources.end()) {
            entry->sources.push_back(measure->source);
        }
    }
}

std::string SourceLegend::TagOf(const Measure& measure) const {
    const auto shown = shown_.find(&measure);
    return shown == shown_.end() ? measure.source : shown->second;
}

std::vector<std::string> SourceLegend::Lines(std::size_t width) const {
    std::size_t tagWidth = 0;
    for (const Entry& entry : entries_) {
        tagWidth = std::max(tagWidth, DisplayWidth(entry.tag));
    }
    // Wrapped lines continue under the words: heading width, widest tag, then two spaces.
    const std::size_t indent = DisplayWidth(kLegendHeading) + tagWidth + 2;
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) {
        std::string words;
        for (const std::string& source : entry.sources) {
            words += (words.empty() ? "" : "; ") + source;
        }
        // Only the first line carries the heading; later entries get blanks of the same width.
        const std::string heading = lines.empty() ? std::string(kLegendHeading)
                                                  : std::string(DisplayWidth(kLegendHeading), ' ');
        const std::string lead =
            heading + entry.tag + std::string(tagWidth - DisplayWidth(entry.tag) + 2, ' ');
        // The floor of 1 keeps the wrap width positive when width does not exceed the indent.
        const auto wrapped = WrapWords(words, width > indent ? width - indent : 1);
        for (std::size_t i = 0; i < wrapped.size(); ++i) {
            lines.push_back((i == 0 ? lead : std::string(indent, ' ')) + wrapped[i]);
        }
    }
    return lines;
}

}  // namespace nuk::cli
