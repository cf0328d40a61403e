#pragma once
// A chart of nuclides laid out for one picture size: where each nuclide's
// square lies, which colour each value takes, and the painting itself onto
// any QPainter (an SVG generator or an image). The layout is worked out once,
// so that the painting and the tests agree on every position.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "plot/ChartValues.h"
#include "plot/ColorScale.h"

namespace nuk::plot {

struct ChartOptions {
    QSize size{1600, 1130};
    std::vector<Nuclide> highlight;  // outlined, e.g. the nuclides of a reaction
    QString highlightCaption;        // what the outlined nuclides are: "157W(n,g)"
};

class ChartPicture {
public:
    // Needs a QGuiApplication (fonts are measured).
    ChartPicture(ChartData data, ChartOptions options);

    QSize size() const { return options_.size; }
    const ColorScale& scale() const { return scale_; }
    const ChartData& data() const { return data_; }
    const QString& title() const { return title_; }

    // The painted square of the nuclide (Z, N), whether or not the table
    // holds it.
    QRectF SquareOf(int Z, int N) const;
    // The colour a cell is painted in.
    QColor ColorOf(const ChartCell& cell) const;
    // The outline drawn around a highlighted nuclide: it lies on the ring
    // between the square's edge and this rectangle.
    QRectF HighlightOutlineOf(int Z, int N) const;
    static QColor HighlightColor();
    // The box holding the colour bar and the legend.
    QRectF LegendBox() const { return legendBox_; }

    void Paint(QPainter& painter) const;

private:
    struct Range {
        int minN = 0, maxN = 0, minZ = 0, maxZ = 0;
        int columns() const { return maxN - minN + 1; }
        int rows() const { return maxZ - minZ + 1; }
    };
    // The double lines along a magic row (isZ) or column, one cell beyond
    // the nuclides of that row or column at each end.
    struct MagicSpan {
        bool isZ = true;
        int magic = 0;
        int from = 0;  // N of a row, Z of a column
        int to = 0;
    };
    enum class LegendMark { NoValue, ZeroLine, Magic, Highlight };
    struct LegendEntry {
        LegendMark mark;
        QString text;
        double width = 0;  // mark and text
    };

    static constexpr std::array kMagicNumbers{2, 8, 20, 28, 50, 82, 126};
    static constexpr double kTitleText = 1.45;  // text sizes in base text sizes
    static constexpr double kSmallText = 0.85;
    static constexpr double kBarHeight = 1.0;

    void FindMagicSpans();
    void Layout(bool legendBelow);
    bool LegendHitsCells() const;
    double LegendWidth() const;
    double LegendHeight() const;
    std::vector<std::vector<LegendEntry>> LegendRows(double width) const;
    QFont Font(double scale, bool bold = false) const;
    QRectF CellRect(int Z, int N) const;  // the whole cell, gap included
    double HighlightWidth() const;
    double AxisGap() const { return fontPixels_ * 0.3; }
    double TickLength() const { return fontPixels_ * 0.4; }

    void PaintTitle(QPainter& painter) const;
    void PaintCells(QPainter& painter) const;
    void PaintZeroLine(QPainter& painter) const;
    void PaintMagicNumbers(QPainter& painter) const;
    void PaintHighlight(QPainter& painter) const;
    void PaintAxes(QPainter& painter) const;
    void PaintLegend(QPainter& painter) const;
    void PaintColorBar(QPainter& painter, const QRectF& bar) const;
    void PaintLegendMark(QPainter& painter, LegendMark mark, const QRectF& box) const;

    ChartData data_;
    ChartOptions options_;
    ColorScale scale_;
    Range range_;
    double fontPixels_ = 14;  // the base text size; titles and labels scale from it
    double cell_ = 8;         // side of one cell, gap included
    QRectF plot_;             // the cells' area
    QRectF legendBox_;
    std::vector<MagicSpan> magic_;
    QString title_;
    QString subtitle_;
};

}  // namespace nuk::plot
