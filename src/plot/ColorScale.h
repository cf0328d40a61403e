#pragma once
// The map from a value to a colour, and the ticks of its colour bar.
// Diverging: red below 0, light yellow at 0, green to blue above, each side stretched to
// its own end so that a small negative range still shows in full red.
// Sequential: a perceptually even ramp from dark violet to yellow.
// Logarithmic: the same ramp over decades. Categorical: one colour a value.

#include <QColor>
#include <QString>
#include <span>
#include <vector>

#include "plot/Quantity.h"

namespace nuk::plot {

struct ScaleTick {
    double value = 0.0;
    QString label;
};

class ColorScale {
public:
    // The range covers the bulk of the values: a few outliers beyond it take
    // the colour of its end (ExtendsBelow/Above say whether there are any).
    static ColorScale ForValues(ScaleKind kind, std::span<const double> values);
    ColorScale(ScaleKind kind, double low, double high);

    QColor ColorOf(double value) const;

    ScaleKind kind() const { return kind_; }
    double low() const { return low_; }
    double high() const { return high_; }
    bool extendsBelow() const { return extendsBelow_; }
    bool extendsAbove() const { return extendsAbove_; }

    // Where a value lies along the colour bar, 0 at low, 1 at high: linear in
    // the value (in its logarithm on a logarithmic scale).
    double BarPosition(double value) const;
    std::vector<ScaleTick> Ticks() const;

    // The colour of the table's "*" entries, on every scale.
    static QColor NoValueColor();

private:
    double Fraction(double value) const;  // 0..1 along the colour ramp

    ScaleKind kind_;
    double low_;
    double high_;
    bool extendsBelow_ = false;
    bool extendsAbove_ = false;
};

}  // namespace nuk::plot
