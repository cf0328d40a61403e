#pragma once
// Curves of one quantity against another (energies of the products against
// the angle, say): several named series, axes with ticks and labels, a
// legend; an SVG or a PNG as the file name says. A non-finite y breaks a
// curve, so a series may have gaps (angles a product cannot reach).

#include <filesystem>
#include <string>
#include <vector>

#include "format/Result.h"
#include "plot/Picture.h"

namespace nuk::plot {

struct CurvePoint {
    double x = 0.0;
    double y = 0.0;
};

struct Series {
    std::string name;
    std::vector<CurvePoint> points;  // in order along the curve
};

struct LinePlotRequest {
    std::string title;
    std::string xLabel;  // with the unit: "Angle in degrees"
    std::string yLabel;
    std::vector<Series> series;
    int width = 1200;  // pixels
    int height = 800;
};

Result<Written, PlotError> WriteLinePlot(const LinePlotRequest& request,
                                         const std::filesystem::path& path, PictureFormat format);

}  // namespace nuk::plot
