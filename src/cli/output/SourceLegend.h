#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cli/output/Record.h"

namespace nuk::cli {

// What the "σ from" cells of one table show: a short tag for each source of
// sigma, and the legend under the table that gives each tag's full words.
// A measure's own tag is used, with what it is of where one tag would stand
// for several sources in this table; a source without a tag is shown itself
// when short, else as a numbered tag ("[1]").
class SourceLegend {
public:
    // Every sourced measure the table shows, in the order it shows them.
    explicit SourceLegend(const std::vector<const Measure*>& measures);

    // The tag shown for `measure`'s source (one of those given).
    std::string TagOf(const Measure& measure) const;

    // "σ from:  tag  words" and a line for each further tag, each at most
    // `width` columns (words wrapped beneath themselves); none without tags.
    std::vector<std::string> Lines(std::size_t width) const;

private:
    struct Entry {
        std::string tag;
        std::vector<std::string> sources;  // one, unless measures tag sources alike
    };
    std::vector<Entry> entries_;
    std::unordered_map<const Measure*, std::string> shown_;
};

}  // namespace nuk::cli
