#pragma once
// Lines of a small mass table in the table's own fixed columns (taken from
// the 2003 evaluation), and a table made of them.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace nuk::test::lines {

inline const std::string kNeutron =
    "0  1    1    0    1  n         8071.31710    0.00053      0.0      0.0   B-    782.347    "
    "0.001   1 008664.91574    0.00056";
inline const std::string kProton =
    "  -1    0    1    1 H          7288.97050    0.00011      0.0      0.0   B-      *         "
    "       1 007825.03207    0.00010";
inline const std::string kDeuteron =
    "0  0    1    1    2 H         13135.72158    0.00035   1112.283    0.000 B-      *         "
    "       2 014101.77785    0.00036";
inline const std::string kTriton =
    "0  1    2    1    3 H         14949.80600    0.00231   2827.266    0.001 B-     18.591    "
    "0.001   3 016049.27767    0.00247";
inline const std::string kHelium3 =
    "  -1    1    2    3 He        14931.21475    0.00242   2572.681    0.001 B- -13736#    "
    "2000#      3 016029.31914    0.00260";
inline const std::string kLithium3 =
    "  -3    0    3    3 Li  -pp   28667#      2000#       -2267#     667#    B-      *         "
    "       3 030775#      2147#";
inline const std::string kHydrogen4 =
    "0  2    3    1    4 H    -n   25901.518    103.286     1400.351   25.821 B-  23476.602  "
    "103.286   4 027806.424    110.881";
inline const std::string kHelium4 =
    "   0    2    2    4 He         2424.91565    0.00006   7073.915    0.000 B- -22898.270  "
    "212.132   4 002603.25415    0.00006";
inline const std::string kCarbon12 =
    "   0    6    6   12 C             0.0        0.0       7680.144    0.000 B- -17338.082    "
    "1.000  12 000000.0        0.0";

// The line with `text` written over it from column `first` (counted from 1,
// as the layouts count), blanks added where the line is shorter.
inline std::string WithColumns(std::string line, std::size_t first, const std::string& text) {
    line.resize(std::max(line.size(), first - 1 + text.size()), ' ');
    return line.replace(first - 1, text.size(), text);
}

inline std::string Table(std::initializer_list<std::string> lines, const char* eol = "\r\n") {
    std::string text = "* a small mass table" + std::string(eol) + std::string(eol);
    for (const auto& line : lines) {
        text += line + eol;
    }
    return text;
}

}  // namespace nuk::test::lines
