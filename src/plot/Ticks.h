#pragma once
// Round tick values for an axis or a colour bar (steps of 1, 2 or 5 times a
// power of ten) and their texts, with "." as the decimal mark and a true minus.

#include <QString>
#include <vector>

namespace nuk::plot {

struct AxisTicks {
    std::vector<double> values;
    double step = 1.0;
};

// Ticks inside [low, high], about `wanted` of them (never fewer than two
// unless the range is a point).
AxisTicks NiceTicks(double low, double high, int wanted);

// The text of a tick: as many decimals as the step needs.
QString TickLabel(double value, double step);

}  // namespace nuk::plot
