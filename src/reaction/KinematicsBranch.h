#pragma once
// What the table, JSON, CSV and the picture's legend call the solutions at
// one lab angle, so that all four name them alike.

#include <string_view>

#include "reaction/Kinematics.h"

namespace nuk::reaction {

// Where the kinematics are double-valued an angle has two solutions, named
// by the ejectile's energy against the other's: the higher and the lower.
enum class Branch { Single, Higher, Lower };

constexpr std::string_view BranchName(Branch branch) {
    switch (branch) {
        case Branch::Higher:
            return "higher";
        case Branch::Lower:
            return "lower";
        case Branch::Single:
            break;
    }
    return "single";
}

// The branch of the higher solution at an angle: "single" where it is alone.
inline Branch HigherBranch(const AngleSolutions& at) {
    return at.lower ? Branch::Higher : Branch::Single;
}

}  // namespace nuk::reaction
