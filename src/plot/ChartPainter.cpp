// The painting of a laid-out chart: cells, the zero line of signed
// quantities, the magic numbers, highlighted nuclides, axes and legend.
#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "plot/ChartPicture.h"
#include "plot/Ticks.h"

namespace nuk::plot {
namespace {

// A dark grey for lines and text, a lighter grey for the subtitle, one for the magic-number lines,
// and a light grey for the legend's frame.
const QColor kInk(0x26, 0x26, 0x26);
const QColor kMutedInk(0x59, 0x59, 0x59);
const QColor kMagicInk(0x33, 0x33, 0x33);
const QColor kLegendFrame(0xc8, 0xc8, 0xc8);

}  // namespace

// The call order is the stacking order. Cells come first, then the zero line, magic-number lines
// and highlight rings over them, then axes, titles and the legend box. Antialiasing is switched on
// only after PaintCells has painted without it. Save and restore leave the caller's painter state
// as it was.
void ChartPicture::Paint(QPainter& painter) const {
    painter.save();
    // The whole picture area is filled, so margins and the gaps between squares come out white.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(options_.size)), Qt::white);
    PaintCells(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    PaintZeroLine(painter);
    PaintMagicNumbers(painter);
    PaintHighlight(painter);
    PaintAxes(painter);
    PaintTitle(painter);
    PaintLegend(painter);
    painter.restore();
}

// The vertical steps repeat those Layout sums for the top margin: a pad of one font size, the
// title's height, 0.3 font sizes, then the subtitle line. So both lines fit above the plot,
// aligned with its left edge.
void ChartPicture::PaintTitle(QPainter& painter) const {
    const QFontMetricsF title(Font(kTitleText, true));
    const double x = plot_.left();
    const double y = fontPixels_;
    painter.setPen(kInk);
    painter.setFont(Font(kTitleText, true));
    painter.drawText(QPointF(x, y + title.ascent()), title_);
    painter.setPen(kMutedInk);
    painter.setFont(Font(1.0));
    const QFontMetricsF body(Font(1.0));
    painter.drawText(QPointF(x, y + title.height() + fontPixels_ * 0.3 + body.ascent()), subtitle_);
}

void ChartPicture::PaintCells(QPainter& painter) const {
    // Squares on whole pixels, without smoothing, stay crisp in a raster.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Cells without a value are painted too, in the no-value colour that ColorOf picks.
    for (const ChartCell& cell : data_.cells) {
        painter.fillRect(SquareOf(cell.Z, cell.N), ColorOf(cell));
    }
}

void ChartPicture::PaintZeroLine(QPainter& painter) const {
    // Only a diverging scale (a signed quantity) gets a zero line; every other scale returns at
    // once.
    if (scale_.kind() != ScaleKind::Diverging) {
        return;
    }
    // A grid of signs (-1, +1, 0 for no value) finds the neighbours whose
    // values change sign; the line runs along their common edge.
    const int columns = range_.columns();
    // The grid is indexed by (Z - minZ) * columns + (N - minN). The constructor widened range_ to
    // include every cell, so each cell's index falls inside the grid.
    std::vector<signed char> sign(static_cast<std::size_t>(columns * range_.rows()), 0);
    auto at = [&](int Z, int N) -> signed char& {
        return sign[static_cast<std::size_t>((Z - range_.minZ) * columns + (N - range_.minN))];
    };
    for (const ChartCell& cell : data_.cells) {
        if (cell.value) {
            // An exact zero counts as positive, so 0 in the grid means only "no value". A cell
            // with no value never forms an edge with its neighbour.
            at(cell.Z, cell.N) = *cell.value < 0 ? -1 : 1;
        }
    }
    std::vector<QLineF> edges;
    // Each cell is compared only with its right and its upper neighbour, so every shared edge is
    // tested once. The bounds checks keep the neighbour inside the grid.
    for (int Z = range_.minZ; Z <= range_.maxZ; ++Z) {
        for (int N = range_.minN; N <= range_.maxN; ++N) {
            const signed char here = at(Z, N);
            if (here == 0) {
                continue;
            }
            const QRectF r = CellRect(Z, N);
            // Larger N lies to the right, so the shared edge is this cell's right side.
            if (N < range_.maxN && at(Z, N + 1) == -here) {
                edges.emplace_back(r.topRight(), r.bottomRight());
            }
            // Larger Z lies higher, so the shared edge is this cell's top side.
            if (Z < range_.maxZ && at(Z + 1, N) == -here) {
                edges.emplace_back(r.topLeft(), r.topRight());
            }
        }
    }
    // The pen is a quarter of a cell wide, but never under 1.2 pixels. Square caps fill the
    // corners where a vertical and a horizontal edge meet.
    QPen pen(kInk, std::max(1.2, cell_ * 0.25));
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLines(edges.data(), static_cast<int>(edges.size()));
}

// A span already reaches one cell past the outermost nuclide at each end (from - 1 and to + 1).
// For a Z span, two horizontal lines run along the top and bottom of row Z = magic, with the
// number to the right of the last cell. For an N span, two vertical lines run along the sides of
// column N = magic, with the number above the top cell. LegendHitsCells checks the cell after the
// last one so that the legend clears these labels.
void ChartPicture::PaintMagicNumbers(QPainter& painter) const {
    painter.setPen(QPen(kMagicInk, std::max(1.0, cell_ * 0.12)));
    painter.setFont(Font(kSmallText, true));
    const QFontMetricsF small(Font(kSmallText, true));
    for (const MagicSpan& span : magic_) {
        const QString label = QString::number(span.magic);
        if (span.isZ) {
            const QRectF first = CellRect(span.magic, span.from);
            const QRectF last = CellRect(span.magic, span.to);
            painter.drawLine(QLineF(first.left(), first.top(), last.right(), last.top()));
            painter.drawLine(QLineF(first.left(), first.bottom(), last.right(), last.bottom()));
            // Placing the baseline half a cap height below the row's centre centres the digits on
            // the row.
            painter.drawText(QPointF(last.right() + fontPixels_ * 0.3,
                                     last.center().y() + small.capHeight() / 2),
                             label);
        } else {
            const QRectF first = CellRect(span.from, span.magic);
            const QRectF last = CellRect(span.to, span.magic);
            painter.drawLine(QLineF(first.left(), first.bottom(), last.left(), last.top()));
            painter.drawLine(QLineF(first.right(), first.bottom(), last.right(), last.top()));
            painter.drawText(QPointF(last.center().x() - small.horizontalAdvance(label) / 2,
                                     last.top() - fontPixels_ * 0.3),
                             label);
        }
    }
}

// The violet ring's rectangle lies w/2 outside the square, and its stroke is w wide. The stroke
// therefore runs from the square's edge to w outward and never covers the square's colour. The
// halo's stroke, 0.6w wide on a rectangle 1.3w out, spans w to 1.6w, just outside the ring.
// Example: with w = 4, the ring covers 0 to 4 pixels and the halo 4 to 6.4 pixels outside the
// square.
void ChartPicture::PaintHighlight(QPainter& painter) const {
    const double w = HighlightWidth();
    painter.setBrush(Qt::NoBrush);
    for (const Nuclide& n : options_.highlight) {
        const QRectF square = SquareOf(n.Z, n.A - n.Z);
        // A white halo keeps the black ring apart from dark neighbours.
        painter.setPen(QPen(Qt::white, w * 0.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const double halo = w + w * 0.3;
        painter.drawRect(square.adjusted(-halo, -halo, halo, halo));
        painter.setPen(QPen(HighlightColor(), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(square.adjusted(-w / 2, -w / 2, w / 2, w / 2));
    }
}

// Both axes sit AxisGap() outside the plot. Each asks NiceTicks for about one tick per five font
// sizes of axis length. That count is capped at the number of columns or rows less one and is
// never below one. Example: a plot 1000 pixels wide with a 12-pixel font asks for 1000 / 60, which
// is 16 ticks.
void ChartPicture::PaintAxes(QPainter& painter) const {
    const QFontMetricsF small(Font(kSmallText));
    const QFontMetricsF body(Font(1.0));
    painter.setPen(QPen(kInk, std::max(1.0, fontPixels_ / 14)));
    painter.setFont(Font(kSmallText));

    const double axisY = plot_.bottom() + AxisGap();
    painter.drawLine(QLineF(plot_.left(), axisY, plot_.right(), axisY));
    const double wantedN =
        std::min<double>(range_.columns() - 1, plot_.width() / (5 * fontPixels_));
    const AxisTicks nTicks =
        NiceTicks(range_.minN, range_.maxN, std::max(1, static_cast<int>(wantedN)));
    for (double n : nTicks.values) {
        // A tick marks the centre of its N's cell, not the cell's edge.
        const double x = CellRect(range_.minZ, static_cast<int>(n)).center().x();
        painter.drawLine(QLineF(x, axisY, x, axisY + TickLength()));
        // The step passed is at least 1, since N and Z are whole numbers.
        const QString label = TickLabel(n, std::max(1.0, nTicks.step));
        painter.drawText(QPointF(x - small.horizontalAdvance(label) / 2,
                                 axisY + TickLength() + fontPixels_ * 0.3 + small.ascent()),
                         label);
    }

    const double axisX = plot_.left() - AxisGap();
    painter.drawLine(QLineF(axisX, plot_.top(), axisX, plot_.bottom()));
    const double wantedZ = std::min<double>(range_.rows() - 1, plot_.height() / (5 * fontPixels_));
    const AxisTicks zTicks =
        NiceTicks(range_.minZ, range_.maxZ, std::max(1, static_cast<int>(wantedZ)));
    for (double z : zTicks.values) {
        const double y = CellRect(static_cast<int>(z), range_.minN).center().y();
        painter.drawLine(QLineF(axisX - TickLength(), y, axisX, y));
        const QString label = TickLabel(z, std::max(1.0, zTicks.step));
        painter.drawText(
            QPointF(axisX - TickLength() - fontPixels_ * 0.3 - small.horizontalAdvance(label),
                    y + small.capHeight() / 2),
            label);
    }

    painter.setFont(Font(1.0));
    const QString nTitle = QStringLiteral("Neutron number N");
    const QString zTitle = QStringLiteral("Proton number Z");
    painter.drawText(QPointF(plot_.center().x() - body.horizontalAdvance(nTitle) / 2,
                             axisY + TickLength() + fontPixels_ * 0.3 + small.height() +
                                 fontPixels_ * 0.5 + body.ascent()),
                     nTitle);
    // The Z title is turned a quarter turn counter-clockwise, so it reads bottom to top. Starting
    // half its width below the plot's centre centres it along the plot's height. Save and restore
    // undo the transform for the later painting.
    painter.save();
    // The title is placed beyond tick labels up to three digits wide, the same room Layout
    // reserves on the left.
    const double titleX = axisX - TickLength() - fontPixels_ * 0.3 -
                          small.horizontalAdvance(QStringLiteral("000")) - fontPixels_ * 0.5;
    painter.translate(titleX, plot_.center().y() + body.horizontalAdvance(zTitle) / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), zTitle);
    painter.restore();
}

// Entries are laid greedily into rows. An entry starts a new row when it, plus the spacing before
// it, would pass the inner width. An entry alone in a row stays even if it is wider. LegendHeight
// calls this with LegendWidth() to size the box, and PaintLegend calls it with the box's width.
std::vector<std::vector<ChartPicture::LegendEntry>> ChartPicture::LegendRows(double width) const {
    const QFontMetricsF small(Font(kSmallText));
    const double markWidth = fontPixels_ * 1.6;
    std::vector<LegendEntry> entries;
    auto add = [&](LegendMark mark, const QString& text) {
        // An entry's width is a 1.6-font-size column for the mark plus its text; PaintLegend draws
        // the text at that same 1.6 offset.
        entries.push_back({mark, text, markWidth + small.horizontalAdvance(text)});
    };
    add(LegendMark::NoValue, QStringLiteral("no value"));
    if (scale_.kind() == ScaleKind::Diverging) {
        add(LegendMark::ZeroLine, QStringLiteral("sign changes"));
    }
    add(LegendMark::Magic, QStringLiteral("magic numbers"));
    if (!options_.highlight.empty()) {
        add(LegendMark::Highlight, options_.highlightCaption.isEmpty()
                                       ? QStringLiteral("highlighted")
                                       : options_.highlightCaption);
    }
    // The inner width leaves the 0.8-font-size inset on both sides. Example: width 300, font 12,
    // entries 100, 120 and 90 wide. The inner width is 280.8 and the spacing 14.4. The first two
    // entries take 234.4, and the third would reach 338.8, so it opens a second row.
    const double inner = width - 2 * fontPixels_ * 0.8;
    const double spacing = fontPixels_ * 1.2;
    std::vector<std::vector<LegendEntry>> rows(1);
    double used = 0;
    for (LegendEntry& entry : entries) {
        if (!rows.back().empty() && used + spacing + entry.width > inner) {
            rows.emplace_back();
            used = 0;
        }
        used += (rows.back().empty() ? 0 : spacing) + entry.width;
        rows.back().push_back(std::move(entry));
    }
    return rows;
}

// The legend stacks, top down, the caption, the colour bar with its tick labels, and the rows of
// marks. Its vertical steps (0.7, caption, 0.4, bar, 0.35, label line, 0.6, rows) are the terms
// LegendHeight sums. That leaves the 0.4 it adds below the last row.
void ChartPicture::PaintLegend(QPainter& painter) const {
    const QFontMetricsF body(Font(1.0));
    const QFontMetricsF small(Font(kSmallText));
    const double inset = fontPixels_ * 0.8;

    painter.setPen(QPen(kLegendFrame, 1));
    // White at alpha 235 of 255: nearly opaque.
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(legendBox_, fontPixels_ * 0.3, fontPixels_ * 0.3);

    const QuantityInfo& info = Info(data_.quantity);
    QString caption;
    // A categorical scale gets a fixed caption. Every other scale names its symbol and unit and
    // notes when it is logarithmic.
    if (info.scale == ScaleKind::Categorical) {
        caption = QStringLiteral("Mass");
    } else {
        caption =
            QString::fromUtf8(info.symbol) + QStringLiteral(" in ") + QString::fromUtf8(info.unit);
        if (info.scale == ScaleKind::Logarithmic) {
            caption += QStringLiteral(", logarithmic");
        }
    }
    double y = legendBox_.top() + fontPixels_ * 0.7;
    painter.setPen(kInk);
    painter.setFont(Font(1.0, true));
    painter.drawText(QPointF(legendBox_.left() + inset, y + body.ascent()), caption);
    y += body.height() + fontPixels_ * 0.4;

    // Room at both ends for the outermost tick labels and the arrowheads.
    const double endRoom = std::max(small.horizontalAdvance(QStringLiteral("\u22120.00")) / 2,
                                    fontPixels_ * kBarHeight * 0.8);
    // The bar is inset on each side by the frame inset plus endRoom. endRoom is at least half a
    // "−0.00" label and at least 0.8 bar heights, the length of the arrowheads PaintColorBar adds.
    // So end labels and arrowheads stay inside the box.
    const QRectF bar(legendBox_.left() + inset + endRoom, y,
                     legendBox_.width() - 2 * (inset + endRoom), fontPixels_ * kBarHeight);
    PaintColorBar(painter, bar);
    // This skips the tick labels under the bar, keeping the same 0.35 offset at which
    // PaintColorBar places their baseline.
    y = bar.bottom() + fontPixels_ * 0.35 + small.height() + fontPixels_ * 0.6;

    painter.setFont(Font(kSmallText));
    const double rowHeight = small.height() * 1.35;
    for (const auto& row : LegendRows(legendBox_.width())) {
        double x = legendBox_.left() + inset;
        for (const LegendEntry& entry : row) {
            const double markSize = small.height() * 0.8;
            // The mark box is 1.2 font sizes wide and 0.8 of a text line high, centred in the row.
            // The text starts at 1.6 font sizes, leaving a gap after the mark.
            const QRectF mark(x, y + (rowHeight - markSize) / 2, fontPixels_ * 1.2, markSize);
            PaintLegendMark(painter, entry.mark, mark);
            painter.setPen(kInk);
            painter.drawText(
                QPointF(x + fontPixels_ * 1.6, y + (rowHeight + small.capHeight()) / 2),
                entry.text);
            // This advance equals the spacing LegendRows assumed, so each row fits the width it
            // was laid out for.
            x += entry.width + fontPixels_ * 1.2;
        }
        y += rowHeight;
    }
}

void ChartPicture::PaintColorBar(QPainter& painter, const QRectF& bar) const {
    const QFontMetricsF small(Font(kSmallText));
    painter.setFont(Font(kSmallText));
    painter.setPen(Qt::NoPen);
    std::vector<ScaleTick> ticks = scale_.Ticks();
    // The categorical branch reads the first two ticks, so Ticks() must return at least two for
    // that kind. Each half takes the colour of its tick's value, with the label centred under it.
    if (scale_.kind() == ScaleKind::Categorical) {
        const QRectF halves[2] = {bar.adjusted(0, 0, -bar.width() / 2, 0),
                                  bar.adjusted(bar.width() / 2, 0, 0, 0)};
        for (int i = 0; i < 2; ++i) {
            painter.fillRect(halves[i], scale_.ColorOf(ticks[static_cast<std::size_t>(i)].value));
            const QString& label = ticks[static_cast<std::size_t>(i)].label;
            painter.setPen(kInk);
            painter.drawText(QPointF(halves[i].center().x() - small.horizontalAdvance(label) / 2,
                                     bar.bottom() + fontPixels_ * 0.35 + small.ascent()),
                             label);
            painter.setPen(Qt::NoPen);
        }
        return;
    }

    // Thin slices, each in the colour of its value; the value runs linearly
    // along the bar (in its logarithm on a logarithmic scale).
    const int slices = std::max(2, static_cast<int>(bar.width()));
    // There is one slice per pixel of bar width, at least two, each coloured by the value at its
    // midpoint t. Example: on a 200-pixel logarithmic bar from 1 to 100, slice 99 has t = 0.4975
    // and a value of 100^0.4975 ≈ 9.89.
    const double sliceWidth = bar.width() / slices;
    for (int i = 0; i < slices; ++i) {
        const double t = (i + 0.5) / slices;
        const double value = scale_.kind() == ScaleKind::Logarithmic
                                 ? scale_.low() * std::pow(scale_.high() / scale_.low(), t)
                                 : scale_.low() + t * (scale_.high() - scale_.low());
        // Slices overlap by a hair so that no seam shows between them.
        painter.fillRect(
            QRectF(bar.left() + i * sliceWidth, bar.top(), sliceWidth + 0.5, bar.height()),
            scale_.ColorOf(value));
    }
    // Arrowheads: some values lie beyond the ends and take their colours.
    const double head = bar.height() * 0.8;
    // The pen is still NoPen from above, so each arrowhead shows only its fill, the colour of its
    // end of the bar. It points 0.8 bar heights outward.
    if (scale_.extendsBelow()) {
        painter.setBrush(scale_.ColorOf(scale_.low()));
        painter.drawPolygon(QPolygonF(
            {bar.topLeft(), bar.bottomLeft(), QPointF(bar.left() - head, bar.center().y())}));
    }
    if (scale_.extendsAbove()) {
        painter.setBrush(scale_.ColorOf(scale_.high()));
        painter.drawPolygon(QPolygonF(
            {bar.topRight(), bar.bottomRight(), QPointF(bar.right() + head, bar.center().y())}));
    }
    painter.setBrush(Qt::NoBrush);
    // The frame is drawn after the slices so that it covers their outer edges.
    painter.setPen(QPen(kInk, 1));
    painter.drawRect(bar);

    for (const ScaleTick& tick : ticks) {
        // BarPosition gives the tick's fraction of the bar's width.
        const double x = bar.left() + scale_.BarPosition(tick.value) * bar.width();
        // On a diverging scale the zero tick takes the zero line's pen and crosses the whole bar,
        // tying the legend to the line on the chart. The thin pen is then restored for the ticks
        // that follow.
        if (tick.value == 0.0 && scale_.kind() == ScaleKind::Diverging) {
            // The zero of a signed quantity: the same ink as the zero line.
            painter.setPen(QPen(kInk, std::max(1.2, cell_ * 0.25)));
            painter.drawLine(QLineF(x, bar.top(), x, bar.bottom() + fontPixels_ * 0.25));
            painter.setPen(QPen(kInk, 1));
        } else {
            painter.drawLine(QLineF(x, bar.bottom(), x, bar.bottom() + fontPixels_ * 0.25));
        }
        painter.drawText(QPointF(x - small.horizontalAdvance(tick.label) / 2,
                                 bar.bottom() + fontPixels_ * 0.35 + small.ascent()),
                         tick.label);
    }
}

// The no-value and highlight marks are squares as high as the box, centred across its width. The
// zero-line and magic marks are lines across the whole box, drawn with the same pens the chart
// uses.
void ChartPicture::PaintLegendMark(QPainter& painter, LegendMark mark, const QRectF& box) const {
    const double side = box.height();
    const QRectF square(box.left() + (box.width() - side) / 2, box.top(), side, side);
    switch (mark) {
        case LegendMark::NoValue:
            painter.fillRect(square, ColorScale::NoValueColor());
            break;
        case LegendMark::ZeroLine:
            painter.setPen(QPen(kInk, std::max(1.2, cell_ * 0.25)));
            painter.drawLine(QLineF(box.left(), box.center().y(), box.right(), box.center().y()));
            break;
        case LegendMark::Magic:
            painter.setPen(QPen(kMagicInk, std::max(1.0, cell_ * 0.12)));
            painter.drawLine(
                QLineF(box.left(), box.top() + side * 0.2, box.right(), box.top() + side * 0.2));
            painter.drawLine(QLineF(box.left(), box.bottom() - side * 0.2, box.right(),
                                    box.bottom() - side * 0.2));
            break;
        case LegendMark::Highlight: {
            // The ring is sized from the mark, not the cell, and inset by half its width so that
            // the stroke stays within the square.
            const double w = std::max(2.0, side * 0.2);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(HighlightColor(), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.drawRect(square.adjusted(w / 2, w / 2, -w / 2, -w / 2));
            break;
        }
    }
}

}  // namespace nuk::plot
