#pragma once
// Nuclide detail: what a detail window shows of one nucleus.
//
// A detail command copies its row's record into a DetailSelection and hands
// it to a new detail window, which turns it into a DetailContent once while
// it loads and never looks at it again; a window already open is thus never
// changed by later work in the main window.

#include <array>
#include <cstdint>
#include <string>

#include "nuclide/NuclideRecord.h"

namespace nuk {

struct DetailSelection {
    std::string DetailName;
    std::int16_t DetailA = 0;
    std::int16_t DetailZ = 0;
    std::array<double, kSlotCount> DetailValue{};
    std::array<ValueFlag, kSlotCount> DetailFlag{};
};

DetailSelection SelectionOf(const NuclideRecord& record);

struct DetailRow {
    std::string title;  // two lines joined by "\r\n", e.g. "Mass Excess\r\n(MeV)"
    std::string text;   // the value through Num2Text, or "Not Calculable"
    bool red = false;   // an estimated value
};

struct DetailContent {
    std::string caption;   // " 12 C"
    std::string zText;     // " 6"
    std::string aText;     // " 12"
    std::string symbol;    // Label8: "C", "H(p)"
    std::string massText;  // Label9, the left superscript: "12"
    std::string note;      // Label7
    bool noteVisible = false;
    std::array<DetailRow, kSlotCount> rows{};
};

inline constexpr const char* kEstimatedNote =
    "Red number is an estimated value. (not experimental value)";
inline constexpr const char* kNotCalculable = "Not Calculable";

DetailContent DetailContentOf(const DetailSelection& selection);

}  // namespace nuk
