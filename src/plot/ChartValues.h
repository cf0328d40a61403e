#pragma once
// What a chart of nuclides shows of a table: one cell per nuclide, placed by
// N and Z, holding the value of one quantity in the unit of that quantity.

#include <optional>
#include <string>
#include <vector>

#include "ame/Table.h"
#include "plot/Quantity.h"

namespace nuk::plot {

struct ChartCell {
    int Z = 0;
    int N = 0;
    std::optional<double> value;  // none: the table gives none ("*")
    bool estimated = false;       // rests on a "#" value
};

struct Nuclide {
    int Z = 0;
    int A = 0;
};

struct ChartData {
    Quantity quantity = Quantity::MassExcess;
    std::string edition;  // "AME2020"; empty when the table names none
    std::vector<ChartCell> cells;
};

// The cells of every nuclide of the table. Separation and alpha-decay
// energies come from the table's reaction-energy files when it has them and
// otherwise from its mass excesses, with the table's own n, 1H and 4He.
// The origin is 0 for a measured mass and 1 for an estimated one.
ChartData ChartValues(const ame::Table& table, Quantity quantity);

}  // namespace nuk::plot
