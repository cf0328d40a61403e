// Where everything of a chart lies: margins for title and axes, one square
// cell per nuclide as large as the picture allows, and the legend in the
// empty corner below the valley of stability (or under the chart when the
// corner holds nuclides).
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "plot/ChartPicture.h"

namespace nuk::plot {
namespace {

std::vector<double> KnownValues(const ChartData& data) {
    std::vector<double> values;
    values.reserve(data.cells.size());
    for (const ChartCell& cell : data.cells) {
        if (cell.value) {
            values.push_back(*cell.value);
        }
    }
    return values;
}

QString TitleOf(const ChartData& data) {
    QString title = QString::fromUtf8(Info(data.quantity).title);
    if (!data.edition.empty()) {
        title += QStringLiteral("  \u00b7  ") + QString::fromStdString(data.edition);
    }
    return title;
}

QString SubtitleOf(const ChartData& data) {
    const auto withValue =
        std::ranges::count_if(data.cells, [](const ChartCell& c) { return c.value.has_value(); });
    QString counts;
    if (data.quantity == Quantity::Origin) {
        const auto estimated = std::ranges::count_if(
            data.cells, [](const ChartCell& c) { return c.value.has_value() && c.estimated; });
        counts = QStringLiteral("%1 nuclides: %2 experimental, %3 estimated")
                     .arg(data.cells.size())
                     .arg(withValue - estimated)
                     .arg(estimated);
    } else {
        counts =
            QStringLiteral("%1 nuclides, %2 with a value").arg(data.cells.size()).arg(withValue);
    }
    return QStringLiteral("Chart of nuclides, N across and Z up  \u00b7  ") + counts;
}

}  // namespace

ChartPicture::ChartPicture(ChartData data, ChartOptions options)
    : data_(std::move(data)),
      options_(std::move(options)),
      scale_(ColorScale::ForValues(Info(data_.quantity).scale, KnownValues(data_))),
      title_(TitleOf(data_)),
      subtitle_(SubtitleOf(data_)) {
    bool first = true;
    auto include = [&](int Z, int N) {
        if (first) {
            range_ = {N, N, Z, Z};
            first = false;
        }
        range_.minN = std::min(range_.minN, N);
        range_.maxN = std::max(range_.maxN, N);
        range_.minZ = std::min(range_.minZ, Z);
        range_.maxZ = std::max(range_.maxZ, Z);
    };
    for (const ChartCell& cell : data_.cells) {
        include(cell.Z, cell.N);
    }
    for (const Nuclide& n : options_.highlight) {
        include(n.Z, n.A - n.Z);
    }
    // The axes start at 0 (or below, for odd inputs) so that a chart reads
    // like every other chart of nuclides.
    range_.minN = std::min(range_.minN, 0);
    range_.minZ = std::min(range_.minZ, 0);
    FindMagicSpans();
    Layout(false);
    if (LegendHitsCells()) {
        Layout(true);
    }
}

QFont ChartPicture::Font(double scale, bool bold) const {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontPixels_ * scale))));
    font.setBold(bold);
    return font;
}

void ChartPicture::FindMagicSpans() {
    for (int m : kMagicNumbers) {
        for (bool isZ : {true, false}) {
            int from = 0;
            int to = -1;
            for (const ChartCell& cell : data_.cells) {
                const int along = isZ ? cell.N : cell.Z;
                if ((isZ ? cell.Z : cell.N) != m) {
                    continue;
                }
                if (to < from) {
                    from = to = along;
                }
                from = std::min(from, along);
                to = std::max(to, along);
            }
            if (to >= from) {
                magic_.push_back({isZ, m, from - 1, to + 1});
            }
        }
    }
}

double ChartPicture::LegendHeight() const {
    const QFontMetricsF body(Font(1.0));
    const QFontMetricsF small(Font(kSmallText));
    const double rowsHeight =
        static_cast<double>(LegendRows(LegendWidth()).size()) * small.height() * 1.35;
    return fontPixels_ * 0.7 + body.height() + fontPixels_ * 0.4 + fontPixels_ * kBarHeight +
           fontPixels_ * 0.35 + small.height() + fontPixels_ * 0.6 + rowsHeight + fontPixels_ * 0.4;
}

double ChartPicture::LegendWidth() const {
    return std::clamp(plot_.width() * 0.34, fontPixels_ * 16, fontPixels_ * 26);
}

void ChartPicture::Layout(bool legendBelow) {
    const double width = options_.size.width();
    const double height = options_.size.height();
    fontPixels_ = std::clamp(std::min(width, height * 1.45) / 90, 8.0, 24.0);
    const QFontMetricsF title(Font(kTitleText, true));
    const QFontMetricsF body(Font(1.0));
    const QFontMetricsF small(Font(kSmallText));
    const double pad = fontPixels_;

    const double top = pad + title.height() + fontPixels_ * 0.3 + body.height() + pad;
    const double left = pad + body.height() + fontPixels_ * 0.5 +
                        small.horizontalAdvance(QStringLiteral("000")) + AxisGap() + TickLength() +
                        fontPixels_ * 0.3;
    double bottom = AxisGap() + TickLength() + fontPixels_ * 0.3 + small.height() +
                    fontPixels_ * 0.5 + body.height() + pad;
    const double right = pad;

    // The legend's height depends on its width, which depends on the plot:
    // a first pass with a typical plot width is close enough to place it.
    plot_ = QRectF(0, 0, std::max(1.0, width - left - right), 1);
    const double legendHeight = LegendHeight();
    if (legendBelow) {
        bottom += legendHeight + pad;
    }

    const double availableWidth = std::max(1.0, width - left - right);
    const double availableHeight = std::max(1.0, height - top - bottom);
    cell_ = std::max(1.0, std::floor(std::min(availableWidth / range_.columns(),
                                              availableHeight / range_.rows())));
    const double plotWidth = cell_ * range_.columns();
    const double plotHeight = cell_ * range_.rows();
    // Whole pixels, so that the squares of a raster are crisp.
    plot_ = QRectF(std::floor(left + (availableWidth - plotWidth) / 2), std::ceil(top), plotWidth,
                   plotHeight);

    const double legendWidth = LegendWidth();
    if (legendBelow) {
        legendBox_ = QRectF(plot_.right() - legendWidth, height - pad - legendHeight, legendWidth,
                            legendHeight);
    } else {
        legendBox_ = QRectF(plot_.right() - cell_ - legendWidth,
                            plot_.bottom() - cell_ - legendHeight, legendWidth, legendHeight);
    }
}

bool ChartPicture::LegendHitsCells() const {
    const QRectF keepClear = legendBox_.adjusted(-cell_, -cell_, cell_, cell_);
    auto hits = [&](int Z, int N) { return keepClear.intersects(CellRect(Z, N)); };
    if (!plot_.contains(legendBox_)) {
        return true;
    }
    for (const ChartCell& cell : data_.cells) {
        if (hits(cell.Z, cell.N)) {
            return true;
        }
    }
    for (const Nuclide& n : options_.highlight) {
        if (hits(n.Z, n.A - n.Z)) {
            return true;
        }
    }
    for (const MagicSpan& span : magic_) {
        for (int along : {span.from, span.to + 2}) {  // both ends and the label after the last
            if (span.isZ ? hits(span.magic, along) : hits(along, span.magic)) {
                return true;
            }
        }
    }
    return false;
}

QRectF ChartPicture::CellRect(int Z, int N) const {
    return QRectF(plot_.left() + (N - range_.minN) * cell_,
                  plot_.bottom() - (Z - range_.minZ + 1) * cell_, cell_, cell_);
}

QRectF ChartPicture::SquareOf(int Z, int N) const {
    // A gap of about a tenth of a cell between squares: tiles, not a smear.
    const double gap = cell_ >= 5 ? std::max(1.0, std::round(cell_ * 0.1)) : 0.0;
    return CellRect(Z, N).adjusted(0, gap, -gap, 0);
}

QRectF ChartPicture::HighlightOutlineOf(int Z, int N) const {
    const double w = HighlightWidth();
    return SquareOf(Z, N).adjusted(-w, -w, w, w);
}

// Bold enough to find a single square among three thousand.
double ChartPicture::HighlightWidth() const {
    return std::max(2.0, std::round(cell_ * 0.4));
}

// A vivid violet that no colour scale uses and that the black zero line of a
// signed quantity cannot be taken for.
QColor ChartPicture::HighlightColor() {
    return QColor(0xd4, 0x00, 0xff);
}

QColor ChartPicture::ColorOf(const ChartCell& cell) const {
    return cell.value ? scale_.ColorOf(*cell.value) : ColorScale::NoValueColor();
}

}  // namespace nuk::plot
