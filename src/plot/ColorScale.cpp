#include "plot/ColorScale.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "plot/Ticks.h"

namespace nuk::plot {
namespace {

using Ramp = std::span<const QRgb>;

// Even steps of a ramp from violet through teal to yellow, lightness rising
// steadily, readable in grey and by the colour-blind.
constexpr std::array<QRgb, 11> kSequential{0x440154, 0x482475, 0x414487, 0x355f8d,
                                           0x2a788e, 0x21918c, 0x22a884, 0x44bf70,
                                           0x7ad151, 0xbddf26, 0xfde725};
// Signed quantities: from a light yellow at 0 (clearly apart from the white
// ground and the grey of missing values) through orange to dark red below,
// through green and blue to dark blue above. Each half changes hue as well as
// lightness, so that the bulk of a quantity, crowded into part of one half,
// still shows its steps.
constexpr std::array<QRgb, 8> kBelowZero{0xffeda0, 0xfed976, 0xfeb24c, 0xfd8d3c,
                                         0xfc4e2a, 0xe31a1c, 0xbd0026, 0x800026};
constexpr std::array<QRgb, 9> kAboveZero{0xffeda0, 0xedf8b1, 0xc7e9b4, 0x7fcdbb, 0x41b6c4,
                                         0x1d91c0, 0x225ea8, 0x253494, 0x081d58};
constexpr std::array<QRgb, 2> kCategories{0x2c7bb6, 0xfdae61};  // experimental, estimated
constexpr QRgb kNoValue = 0xbdbdbd;

// The bulk of the values: a cut at each end keeps a few outliers from
// washing out the rest. A magnitude such as the binding energy per nucleon
// crowds nearly all nuclides into a narrow top range, with the light ones far
// below: it is cut deeper.
constexpr double kTail = 0.005;
constexpr double kSequentialTail = 0.02;

QColor Interpolate(Ramp ramp, double t) {
    t = std::clamp(t, 0.0, 1.0) * static_cast<double>(ramp.size() - 1);
    const auto i = std::min(static_cast<std::size_t>(t), ramp.size() - 2);
    const double f = t - static_cast<double>(i);
    auto mix = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    const QColor a(ramp[i]);
    const QColor b(ramp[i + 1]);
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

double Quantile(std::span<const double> sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    return q < 0.5 ? sorted[static_cast<std::size_t>(std::floor(at))]
                   : sorted[static_cast<std::size_t>(std::ceil(at))];
}

}  // namespace

ColorScale::ColorScale(ScaleKind kind, double low, double high)
    : kind_(kind), low_(low), high_(high) {
    switch (kind_) {
        case ScaleKind::Diverging:
            low_ = std::min(low_, 0.0);
            high_ = std::max(high_, 0.0);
            if (low_ == high_) {
                high_ = 1.0;
            }
            break;
        case ScaleKind::Logarithmic:
            if (!(low_ > 0)) {
                low_ = high_ > 0 ? high_ / 1000 : 1e-3;
            }
            if (!(high_ > low_)) {
                high_ = low_ * 10;
            }
            break;
        case ScaleKind::Sequential:
            if (!(high_ > low_)) {
                high_ = low_ + 1;
            }
            break;
        case ScaleKind::Categorical:
            low_ = 0;
            high_ = 1;
            break;
    }
}

ColorScale ColorScale::ForValues(ScaleKind kind, std::span<const double> values) {
    std::vector<double> sorted;
    sorted.reserve(values.size());
    for (double v : values) {
        if (std::isfinite(v) && (kind != ScaleKind::Logarithmic || v > 0)) {
            sorted.push_back(v);
        }
    }
    std::ranges::sort(sorted);
    if (sorted.empty()) {
        return ColorScale(kind, 0, 0);
    }
    const double tail = kind == ScaleKind::Sequential ? kSequentialTail : kTail;
    ColorScale scale(kind, Quantile(sorted, tail), Quantile(sorted, 1 - tail));
    if (kind != ScaleKind::Categorical) {
        scale.extendsBelow_ = std::ranges::any_of(values, [&](double v) { return v < scale.low_; });
        scale.extendsAbove_ = sorted.back() > scale.high_;
    }
    return scale;
}

double ColorScale::Fraction(double value) const {
    switch (kind_) {
        case ScaleKind::Diverging:
            if (value < 0) {
                return 0.5 - 0.5 * std::min(value / low_, 1.0);
            }
            return 0.5 + 0.5 * std::min(value / high_, 1.0);
        case ScaleKind::Categorical:
            return value < 0.5 ? 0.0 : 1.0;
        default:
            return std::clamp(BarPosition(value), 0.0, 1.0);
    }
}

QColor ColorScale::ColorOf(double value) const {
    const double t = Fraction(value);
    switch (kind_) {
        case ScaleKind::Diverging:
            return t < 0.5 ? Interpolate(kBelowZero, (0.5 - t) * 2)
                           : Interpolate(kAboveZero, (t - 0.5) * 2);
        case ScaleKind::Categorical:
            return QColor(kCategories[t < 0.5 ? 0 : 1]);
        default:
            return Interpolate(kSequential, t);
    }
}

double ColorScale::BarPosition(double value) const {
    if (kind_ == ScaleKind::Logarithmic) {
        if (!(value > 0)) {
            return 0;
        }
        return std::log(value / low_) / std::log(high_ / low_);
    }
    return (value - low_) / (high_ - low_);
}

std::vector<ScaleTick> ColorScale::Ticks() const {
    std::vector<ScaleTick> ticks;
    switch (kind_) {
        case ScaleKind::Categorical:
            ticks.push_back({0, QStringLiteral("experimental")});
            ticks.push_back({1, QStringLiteral("estimated (#)")});
            break;
        case ScaleKind::Logarithmic:
            for (double e = std::ceil(std::log10(low_) - 1e-9); e <= std::log10(high_) + 1e-9;
                 ++e) {
                const double value = std::pow(10.0, e);
                ticks.push_back({value, TickLabel(value, value)});
            }
            break;
        default: {
            const AxisTicks axis = NiceTicks(low_, high_, 6);
            for (double value : axis.values) {
                ticks.push_back({value, TickLabel(value, axis.step)});
            }
            break;
        }
    }
    return ticks;
}

QColor ColorScale::NoValueColor() {
    return QColor(kNoValue);
}

}  // namespace nuk::plot
