#pragma once
// A line plot laid out for one picture size: the data-to-pixel map that the
// painting and the tests share.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "plot/LinePlot.h"
#include "plot/Ticks.h"

namespace nuk::plot {

class LinePlotPicture {
public:
    // Needs a QGuiApplication (fonts are measured).
    explicit LinePlotPicture(LinePlotRequest request);

    QSize size() const { return QSize(request_.width, request_.height); }
    QRectF PlotArea() const { return plot_; }
    QRectF LegendBox() const { return legend_; }
    // Where a data point lies in the picture.
    QPointF PointAt(double x, double y) const;
    // The colour of the i-th series: a palette told apart by the colour-blind.
    static QColor SeriesColor(std::size_t index);
    QString title() const;

    void Paint(QPainter& painter) const;

private:
    QFont Font(double scale, bool bold = false) const;
    void PaintAxes(QPainter& painter) const;
    void PaintCurves(QPainter& painter) const;
    void PaintLegend(QPainter& painter) const;

    LinePlotRequest request_;
    double fontPixels_ = 14;
    double xLow_ = 0, xHigh_ = 1, yLow_ = 0, yHigh_ = 1;
    AxisTicks xTicks_;
    AxisTicks yTicks_;
    QRectF plot_;
    QRectF legend_;
};

}  // namespace nuk::plot
