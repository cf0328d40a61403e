/*
 * Lays a line plot out once and paints it from that layout. The constructor finds the data ranges
 * and derives a font size from the picture size. It then measures the title, tick labels and
 * series names to set the margins, and fixes the plot area, the ticks and the legend box. PointAt
 * maps data to pixels inside that area. Paint fills the background and draws the title, then calls
 * PaintAxes, PaintCurves and PaintLegend in that order, all reading the stored layout, so the
 * offsets used in measuring and in drawing must stay in step.
 */
#include "plot/LinePlotPicture.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace nuk::plot {
namespace {

const QColor kInk(0x26, 0x26, 0x26);
const QColor kGrid(0xe6, 0xe6, 0xe6);
const QColor kFrame(0xc8, 0xc8, 0xc8);

// Sizes of the title and of tick and legend text, as multiples of fontPixels_.
constexpr double kTitleText = 1.35;
constexpr double kSmallText = 0.85;

// Blue, vermilion, green, reddish purple, orange, sky blue, black: a palette
// that stays distinct for the common kinds of colour blindness.
constexpr std::array<QRgb, 7> kPalette{0x0072b2, 0xd55e00, 0x009e73, 0xcc79a7,
                                       0xe69f00, 0x56b4e9, 0x000000};

// The range of the finite values, widened to a unit when it is a point.
std::pair<double, double> Extent(const std::vector<Series>& series, bool alongX) {
    // A point counts only when both its coordinates are finite, so the x of a gap point never
    // stretches the x range; starting at plus and minus infinity lets the first such point set
    // both ends.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Series& s : series) {
        for (const CurvePoint& p : s.points) {
            if (std::isfinite(p.x) && std::isfinite(p.y)) {
                const double v = alongX ? p.x : p.y;
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    // With no finite point, low is still infinity and high minus infinity; the test is also false
    // for NaN.
    if (!(low <= high)) {
        return {0.0, 1.0};
    }
    // A single value such as 3 gives 2.5 to 3.5, so PointAt never divides by a zero span.
    if (low == high) {
        return {low - 0.5, high + 0.5};
    }
    return {low, high};
}

}  // namespace

LinePlotPicture::LinePlotPicture(LinePlotRequest request) : request_(std::move(request)) {
    const double width = request_.width;
    const double height = request_.height;
    // One text size for the whole picture: 1200 by 800 gives min(1200, 1200) / 70 = 17.1 pixels,
    // always kept between 8 and 24.
    fontPixels_ = std::clamp(std::min(width, height * 1.5) / 70, 8.0, 24.0);
    const QFontMetricsF title(Font(kTitleText, true));
    const QFontMetricsF body(Font(1.0));
    const QFontMetricsF small(Font(kSmallText));
    const double pad = fontPixels_;

    std::tie(xLow_, xHigh_) = Extent(request_.series, true);
    std::tie(yLow_, yHigh_) = Extent(request_.series, false);
    // A little air above and below the curves; none at the ends of x, whose
    // range is usually a natural one (0 to 180 degrees).
    const double air = (yHigh_ - yLow_) * 0.05;
    // Five percent of the span on each side: the empty default of 0 to 1 becomes -0.05 to 1.05.
    yLow_ -= air;
    yHigh_ += air;

    double legendWidth = 0;
    for (const Series& s : request_.series) {
        legendWidth =
            std::max(legendWidth, small.horizontalAdvance(QString::fromStdString(s.name)));
    }
    // The widest series name in small text, plus room for the sample line drawn beside it in
    // PaintLegend.
    legendWidth += fontPixels_ * 3.6;  // line sample, spacing, insets

    const double top = pad + (request_.title.empty() ? 0 : title.height() + pad);
    // Room below the plot for the tick marks and their labels and for the x axis label; the 0.8 is
    // the tick length plus the gap that PaintAxes puts above the labels.
    const double bottom =
        pad + body.height() + fontPixels_ * 0.5 + small.height() + fontPixels_ * 0.8;
    // The legend takes a right margin only when there are series, just as PaintLegend draws
    // nothing without them.
    const double right = pad + (request_.series.empty() ? 0 : legendWidth + pad);

    // The y tick labels set the left margin: their widest text decides.
    const int wantedY = std::max(2, static_cast<int>((height - top - bottom) / (4 * fontPixels_)));
    yTicks_ = NiceTicks(yLow_, yHigh_, wantedY);
    double labelWidth = 0;
    for (double v : yTicks_.values) {
        labelWidth = std::max(labelWidth, small.horizontalAdvance(TickLabel(v, yTicks_.step)));
    }
    // From the left edge: padding, the rotated y label, a gap, the widest tick label, then the
    // tick length and gap.
    const double left = pad + body.height() + fontPixels_ * 0.6 + labelWidth + fontPixels_ * 0.8;

    // Each side is at least one pixel, so the spans in PointAt stay non-zero even when the margins
    // exceed the picture.
    plot_ = QRectF(left, top, std::max(1.0, width - left - right),
                   std::max(1.0, height - top - bottom));
    // The x ticks wait for the final plot width: about one per seven text sizes, never fewer than
    // two.
    const int wantedX = std::max(2, static_cast<int>(plot_.width() / (7 * fontPixels_)));
    xTicks_ = NiceTicks(xLow_, xHigh_, wantedX);

    // Must match the row height in PaintLegend. The box is one text size taller than its rows,
    // leaving half a text size above and below them.
    const double rowHeight = small.height() * 1.4;
    legend_ = QRectF(plot_.right() + pad, plot_.top(), legendWidth,
                     fontPixels_ * 1.0 + rowHeight * static_cast<double>(request_.series.size()));
}

QFont LinePlotPicture::Font(double scale, bool bold) const {
    // The style hint lets Qt fall back to another sans-serif font when this family is missing; the
    // pixel size is rounded and never below 1.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontPixels_ * scale))));
    font.setBold(bold);
    return font;
}

QPointF LinePlotPicture::PointAt(double x, double y) const {
    // A linear map of the ranges onto plot_, with y flipped because pixel y grows downward: xLow_
    // lands on the left edge and yLow_ on the bottom edge.
    return QPointF(plot_.left() + (x - xLow_) / (xHigh_ - xLow_) * plot_.width(),
                   plot_.bottom() - (y - yLow_) / (yHigh_ - yLow_) * plot_.height());
}

QColor LinePlotPicture::SeriesColor(std::size_t index) {
    // The palette repeats after seven series: series 7 gets the colour of series 0.
    return QColor(kPalette[index % kPalette.size()]);
}

QString LinePlotPicture::title() const {
    return QString::fromStdString(request_.title);
}

void LinePlotPicture::Paint(QPainter& painter) const {
    // The painter's state is saved and restored around all drawing, so the caller gets it back
    // unchanged.
    painter.save();
    // The whole picture is filled white first, so an SVG gets a solid background too.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (!request_.title.empty()) {
        painter.setPen(kInk);
        painter.setFont(Font(kTitleText, true));
        // The baseline sits one text size below the top plus the ascent, aligned with the plot
        // area's left edge.
        painter.drawText(
            QPointF(plot_.left(), fontPixels_ + QFontMetricsF(Font(kTitleText, true)).ascent()),
            title());
    }
    // Grid and axes go first, the curves over them, and the legend last, so its white box covers
    // any curve beneath it.
    PaintAxes(painter);
    PaintCurves(painter);
    PaintLegend(painter);
    painter.restore();
}

void LinePlotPicture::PaintAxes(QPainter& painter) const {
    const QFontMetricsF small(Font(kSmallText));
    const QFontMetricsF body(Font(1.0));
    const double tick = fontPixels_ * 0.4;

    // Grid lines are drawn before the frame and tick marks so that those lie on top.
    painter.setPen(QPen(kGrid, 1));
    for (double x : xTicks_.values) {
        const double px = PointAt(x, yLow_).x();
        painter.drawLine(QLineF(px, plot_.top(), px, plot_.bottom()));
    }
    for (double y : yTicks_.values) {
        const double py = PointAt(xLow_, y).y();
        painter.drawLine(QLineF(plot_.left(), py, plot_.right(), py));
    }

    // The frame pen thickens with the text size but is never thinner than one pixel.
    painter.setPen(QPen(kInk, std::max(1.0, fontPixels_ / 14)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot_);
    painter.setFont(Font(kSmallText));
    for (double x : xTicks_.values) {
        const double px = PointAt(x, yLow_).x();
        painter.drawLine(QLineF(px, plot_.bottom(), px, plot_.bottom() + tick));
        const QString label = TickLabel(x, xTicks_.step);
        // Each x label is centred under its tick, a small gap below the tick mark.
        painter.drawText(QPointF(px - small.horizontalAdvance(label) / 2,
                                 plot_.bottom() + tick + fontPixels_ * 0.4 + small.ascent()),
                         label);
    }
    for (double y : yTicks_.values) {
        const double py = PointAt(xLow_, y).y();
        painter.drawLine(QLineF(plot_.left() - tick, py, plot_.left(), py));
        const QString label = TickLabel(y, yTicks_.step);
        // Each y label ends just left of its tick mark and is centred on it vertically by half the
        // cap height.
        painter.drawText(
            QPointF(plot_.left() - tick - fontPixels_ * 0.4 - small.horizontalAdvance(label),
                    py + small.capHeight() / 2),
            label);
    }

    painter.setFont(Font(1.0));
    const QString xLabel = QString::fromStdString(request_.xLabel);
    const QString yLabel = QString::fromStdString(request_.yLabel);
    painter.drawText(QPointF(plot_.center().x() - body.horizontalAdvance(xLabel) / 2,
                             plot_.bottom() + tick + fontPixels_ * 0.4 + small.height() +
                                 fontPixels_ * 0.5 + body.ascent()),
                     xLabel);
    painter.save();
    // The origin moves to the left margin, with its baseline one text size plus the ascent from
    // the left edge. It is shifted down by half the label's width, so that after the rotation the
    // text runs upward centred on the plot.
    painter.translate(fontPixels_ + body.ascent(),
                      plot_.center().y() + body.horizontalAdvance(yLabel) / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), yLabel);
    painter.restore();
}

void LinePlotPicture::PaintCurves(QPainter& painter) const {
    painter.save();
    // The clip keeps the thick, round-capped strokes inside the frame.
    painter.setClipRect(plot_);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < request_.series.size(); ++i) {
        QPainterPath path;
        bool drawing = false;
        for (const CurvePoint& p : request_.series[i].points) {
            // A non-finite point ends the current piece, and the next finite point starts a new
            // one with moveTo: y values 1, 2, NaN, 3, 4 draw two pieces, 1 to 2 and 3 to 4, with
            // nothing bridging the gap.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                drawing = false;
                continue;
            }
            if (drawing) {
                path.lineTo(PointAt(p.x, p.y));
            } else {
                path.moveTo(PointAt(p.x, p.y));
                drawing = true;
            }
        }
        // The curve pen scales with the text but is at least 2 pixels wide, the same width as the
        // legend samples.
        QPen pen(SeriesColor(i), std::max(2.0, fontPixels_ * 0.16));
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawPath(path);
    }
    painter.restore();
}

void LinePlotPicture::PaintLegend(QPainter& painter) const {
    // With no series there is no legend box, matching the zero legend margin in the constructor.
    if (request_.series.empty()) {
        return;
    }
    const QFontMetricsF small(Font(kSmallText));
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(legend_, fontPixels_ * 0.3, fontPixels_ * 0.3);
    painter.setFont(Font(kSmallText));
    const double rowHeight = small.height() * 1.4;
    // Rows start half a text size inside the box; each sample line and name is centred on its row.
    double y = legend_.top() + fontPixels_ * 0.5;
    for (std::size_t i = 0; i < request_.series.size(); ++i) {
        const double middle = y + rowHeight / 2;
        const double x = legend_.left() + fontPixels_ * 0.8;
        painter.setPen(QPen(SeriesColor(i), std::max(2.0, fontPixels_ * 0.16)));
        painter.drawLine(QLineF(x, middle, x + fontPixels_ * 1.4, middle));
        painter.setPen(kInk);
        painter.drawText(QPointF(x + fontPixels_ * 2.0, middle + small.capHeight() / 2),
                         QString::fromStdString(request_.series[i].name));
        y += rowHeight;
    }
}

}  // namespace nuk::plot
