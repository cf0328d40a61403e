#pragma once
// A line read by a one-pass reader every way a loader may read it: with
// each instruction set this processor has, copied first, and in place with
// each of test::kAfterTheLine after it. Every way must take the line or
// leave it alike, and read the same.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ame/InstructionSet.h"
#include "support/LineEdits.h"

namespace nuk::test {

// read(text, readable, out, set) reads text into out as the reader under
// test does; every read starts from heldBefore (values no line reads as, so
// that a field left as it was shows); expectSame(got, want) compares two
// reads. Returns the baseline's copied read when it took the line.
template <typename Out, typename Read, typename ExpectSame>
std::optional<Out> ReadAlikeEveryWay(std::string_view line, std::size_t reach,
                                     const Out& heldBefore, Read read, ExpectSame expectSame) {
    Out first = heldBefore;
    const bool taken = read(line, line.size(), first, ame::InstructionSet::Baseline);
    for (const ame::InstructionSet set : ame::InstructionSetsHere()) {
        SCOPED_TRACE(ame::NameOf(set));
        Out copied = heldBefore;
        EXPECT_EQ(read(line, line.size(), copied, set), taken);
        if (taken) {
            expectSame(copied, first);
        }
        for (const char after : kAfterTheLine) {
            SCOPED_TRACE(std::string("read in place, \"") + after + "\" after the line");
            std::string roomy(line);
            roomy.append(reach, after);
            Out inPlace = heldBefore;
            EXPECT_EQ(
                read(std::string_view(roomy).substr(0, line.size()), roomy.size(), inPlace, set),
                taken);
            if (taken) {
                expectSame(inPlace, first);
            }
        }
    }
    if (!taken) {
        return std::nullopt;
    }
    return first;
}

}  // namespace nuk::test
