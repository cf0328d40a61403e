#pragma once

#include <concepts>
#include <ostream>
#include <string_view>

namespace nuk::test::rows {

// A row of a data-driven table prints as its name, so test listings and
// failures say which row it is instead of dumping the row's bytes (pointers
// among them, different at every run). A file brings it to its rows with
// `using nuk::test::rows::PrintTo;` in the rows' namespace, where GoogleTest's
// argument-dependent lookup finds it. It lives in a namespace of its own so
// that it reaches no type unasked.
template <typename Row>
requires requires(const Row& row) {
    { row.name } -> std::convertible_to<std::string_view>;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << std::string_view(row.name);
}

}  // namespace nuk::test::rows
