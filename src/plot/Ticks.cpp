/*
 * Picks round tick values for an axis and formats their labels with the decimals the step needs.
 */
#include "plot/Ticks.h"

#include <algorithm>
#include <cmath>

namespace nuk::plot {

AxisTicks NiceTicks(double low, double high, int wanted) {
    AxisTicks ticks;
    if (!(high > low) || wanted < 1) {
        ticks.values.push_back(low);
        return ticks;
    }
    // For 0 to 180 with 7 wanted, rough is 25.7 and decade is 10. Since 25.7 is above 15 but not
    // above 30, the step is 20 and the ticks are 0, 20, ..., 180.
    const double rough = (high - low) / wanted;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    double step = decade * 10;
    for (double m : {1.0, 2.0, 5.0}) {
        if (rough <= m * decade * 1.5) {
            step = m * decade;
            break;
        }
    }
    ticks.step = step;
    const double first = std::ceil(low / step - 1e-9);
    const double last = std::floor(high / step + 1e-9);
    for (double k = first; k <= last; ++k) {
        double value = k * step;
        ticks.values.push_back(value == 0.0 ? 0.0 : value);  // no "-0"
    }
    return ticks;
}

QString TickLabel(double value, double step) {
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    QString text = QString::number(std::abs(value), 'f', decimals);
    // A value that rounds to zero gets no minus sign: -0.001 with a step of 1 shows "0".
    if (value < 0 && text.toDouble() != 0.0) {
        text.prepend(QChar(0x2212));
    }
    return text;
}

}  // namespace nuk::plot
