#pragma once
// Writing one value of an AME mass file (read by ame/ValueText.h) into a
// field of another width without losing any of its digits but trailing decimals.

#include <optional>
#include <string>
#include <string_view>

#include "ame/AmeLayout.h"
#include "ame/ValueText.h"

namespace nuk::ame {

// The value as the text of the field, exactly field.width characters. A
// value whose decimals fit goes where the AME files put it, keeping any
// leading zeros of its integer part when they fit too; otherwise leading
// zeros go first and then trailing decimals, rounded half away from zero.
// Nothing when even its integer digits and marker cannot fit.
std::optional<std::string> FitValue(const ValueText& value, const ValueField& field);

}  // namespace nuk::ame
